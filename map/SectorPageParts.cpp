/*
 * Holds the steps that several opponent pages have in common, as static functions without state of
 * their own. What must be remembered between calls, the last replayed battle, belongs to the
 * caller and is passed in by reference.
 */
#include "map/SectorPageParts.h"

#include <memory>

#include "base/Debug.h"
#include "base/Errors.h"
#include "models/Localization.h"
#include "models/profiles/NpcProfile.h"
#include "town/BattleLocationTowns.h"
#include "town/battle/BattleTargetModel.h"
#include "ui/Controllers.h"
#include "ui/Dialog.h"
#include "ui/transitions/Transitions.h"
#include "ui/views/IBattleController.h"
#include "ui/windows/Page.h"

namespace vorlApp::map {

void SectorPageParts::StartBattle(scene::AView& location, const models::Map::ASector& sector)
{
    auto* town = dynamic_cast<town::ABattleLocationTown*>(&location);
    if (!town)
        throw InvalidOperationException("the view of sector " + std::to_string(sector.sectorID) + " is no battle location");
    // The opponent fights under the fixed "mafia" profile, with units and positions taken from the
    // sector as it is now.
    town::BattleTargetModel target{sector.sectorID, std::make_shared<const models::profiles::NpcProfile>("mafia"), sector.units,
        sector.positions, "default"};
    // The state refers to the town itself, so the view must outlive the fade.
    scene::transitions::Transitions::FadeTo(std::make_shared<town::ABattleLocationTown::BattleStartState>(*town, std::move(target)));
}

bool SectorPageParts::ReplayIfRunning(const models::Map::ASector& sector, int& lastReplayed)
{
    const models::Map::ActiveBattle* battle = sector.GetActiveBattle();
    if (!battle)
        return false;
    // Repeated calls for battle 17 open the replay once: the first stores 17, later ones find it
    // equal and just return true. A battle with another ID opens again.
    if (battle->battleID != lastReplayed) {
        lastReplayed = battle->battleID;
        scene::Controllers::battle().ShowBattlePlay(battle->battleID);
    }
    return true;
}

void SectorPageParts::CloseGone(scene::ui::Page& page, const std::string& key)
{
    scene::ui::Dialog::Show(models::Localization::Get("error"), models::Localization::Get(key));
    page.Close();
}

} // namespace vorlApp::map
