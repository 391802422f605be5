/*
 * Shows the boss sector of the current map and starts the attack on it. Refresh reads the sector
 * from the map model, keeps a copy and fills the widgets, or leaves early when there is no sector
 * or a battle is already running; map changes run it again while the page is enabled.
 * OnStartBattleClick works on the kept copy, turns it into a battle target and passes that to the
 * Halloween location's start state.
 */
#include "progression/events/HalloweenBossDetailsPage.h"

#include <memory>

#include "base/Debug.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/profiles/NpcProfile.h"
#include "town/BattleLocationTowns.h"
#include "town/PageParts.h"
#include "ui/Dialog.h"
#include "ui/GameController.h"
#include "ui/sound/Sound.h"
#include "ui/transitions/Transitions.h"
#include "ui/views/IBattleController.h"
#include "ui/widgets/ResourceEntity.h"

namespace vorlApp::progression {

using models::Localization;

std::string HalloweenBossDetailsPage::GetTitle() const
{
    return Localization::Get("HalloweenEvent.bossSector.title");
}

void HalloweenBossDetailsPage::OnEnable()
{
    // The callback checks a weak reference, so a change reported after the page is gone does
    // nothing.
    engine::WeakRef<HalloweenBossDetailsPage> self(this);
    _mapChanged = models::Map::Changed.Add([self] {
        if (HalloweenBossDetailsPage* page = self.Get())
            page->Refresh();
    });
}

void HalloweenBossDetailsPage::OnDisable()
{
    // Dropping the subscription keeps a hidden page from opening dialogs on later map changes.
    _mapChanged = {};
}

void HalloweenBossDetailsPage::Refresh()
{
    auto map = models::Models::map();
    // No map at all counts the same as a map without the boss sector.
    const models::Map::BossSector* sector = map ? map->GetHalloweenBossSector() : nullptr;
    if (!sector) {
        // Cleared first, so a click on the attack button finds nothing to attack.
        _sector.reset();
        scene::ui::Dialog::Show(Localization::Get("error"), Localization::Get("halloweenMap.alreadyLiberated"));
        Close();
        return;
    }
    // A copy, because the pointer leads into the map model, which can change before the player
    // clicks.
    _sector = *sector;
    // With a battle under way the player is sent to watch it, and the widgets below keep what they
    // showed before.
    if (const auto* battle = sector->GetActiveBattle()) {
        if (auto* game = scene::GameController::Instance(); game && game->battle)
            game->battle->ShowBattlePlay(battle->battleID);
        return;
    }
    int units = 0;
    for (const auto& [type, count] : sector->units)
        units += count;
    town::PageParts::SetText(_txtUnitNum.Get(), engine::Culture::Current().FormatNumber(units, "N0"));
    if (engine::Slider* slider = progress.Get()) {
        slider->SetMaxValue(100);
        // The state is shown as a percentage: 35 puts the slider at 35 of 100 and the text at
        // "35%".
        slider->SetValue(static_cast<float>(sector->state));
    }
    town::PageParts::SetText(progressText.Get(), std::to_string(sector->state) + "%");
    if (scene::ui::ResourceEntity* loot = money.Get()) {
        // A failure to work out the loot is logged and leaves the rest of the page as already
        // filled.
        try {
            loot->SetValue(sector->GetSectorLoot().money(), false);
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "the boss sector's loot");
        }
    }
}

// The result owns its unit and position tables, so it does not depend on the sector passed in. The
// defender is a new NpcProfile of the page's faction.
town::BattleTargetModel HalloweenBossDetailsPage::Target(const models::Map::BossSector& sector)
{
    town::BattleTargetModel::Counts units;
    for (const auto& [type, count] : sector.units)
        units.InsertOrAssign(type, count);
    town::BattleTargetModel::Counts positions;
    for (const auto& [type, position] : sector.positions)
        positions.InsertOrAssign(type, position);
    return {sector.sectorID, std::make_shared<models::profiles::NpcProfile>(FACTION), std::move(units), std::move(positions),
            "default"};
}

void HalloweenBossDetailsPage::OnStartBattleClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (!_sector)
        return;
    // The battle location is found among the game's views by its type; if several matched, the
    // last one would be used.
    town::HalloweenTownController* location = nullptr;
    if (auto* game = scene::GameController::Instance())
        for (const auto& view : game->views)
            if (auto* halloween = dynamic_cast<town::HalloweenTownController*>(view.Get()))
                location = halloween;
    if (!location) {
        core::Debug::LogWarning("halloween: the boss cannot be attacked without the Halloween battle location");
        return;
    }
    engine::Log::Info("halloween: attacks the boss sector " + std::to_string(_sector->sectorID));
    scene::transitions::Transitions::FadeAndPanTo(std::make_shared<town::HalloweenTownController::BattleStartState>(*location, Target(*_sector)));
}

} // namespace vorlApp::progression
