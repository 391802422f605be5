/*
 * Keeps a computer opponent's page in step with the map. Each map change while the page is enabled
 * runs Refresh, which looks the remembered sector up again in the current map and then closes the
 * page, leaves the showing to a running battle, or draws the units and the loot. The attack starts
 * from the remembered sector, not from the one found at the last refresh.
 */
#include "map/ANpcSectorPage.h"

#include <exception>

#include "base/Debug.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "map/SectorPageParts.h"
#include "ui/widgets/UnitImage.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/ResourceEntity.h"

namespace vorlApp::map {

void ANpcSectorPage::OnEnable()
{
    _map = models::Map::Changed.Add([this] {
        try {
            // An exception from drawing is logged here, so it does not travel into the code that
            // announces the map change.
            Refresh();
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "sector page " + GetGameObject().Tag());
        }
    });
}

void ANpcSectorPage::OnDisable()
{
    _map.Reset();
    // The next showing starts from 0 again instead of the last showing's replay mark.
    _replayed = 0;
}

void ANpcSectorPage::Refresh()
{
    auto current = models::Map::instance();
    if (!current)
        return;
    // Opened by its tag alone, the page has no sector to show.
    if (Remembered().sectorID == 0) {
        core::Debug::LogWarning(GetGameObject().Tag() + " without a sector");
        Close();
        return;
    }
    const models::Map::ASector* sector = Find(*current);
    if (!sector) {
        SectorPageParts::CloseGone(*this, GoneKey());
        return;
    }
    if (SectorPageParts::ReplayIfRunning(*sector, _replayed))
        return;
    // The unit images are built once and reused by later refreshes. Without a container the list
    // stays empty, and the next refresh tries again.
    if (_unitImages.empty())
        if (engine::GameObject* container = unitContainer.Get())
            _unitImages = scene::ui::UnitImage::AddDefenseUnits(*container, unitTemplate);
    const int total = scene::ui::UnitImage::SetAvailability(_unitImages, sector->units);
    if (engine::Text* text = txtUnitNum.Get())
        text->SetText(engine::Culture::Current().FormatNumber(total, "N0"));
    if (scene::ui::ResourceEntity* loot = money.Get())
        loot->SetValue(sector->GetSectorLoot().money(), false);
    OnShown();
}

void ANpcSectorPage::OnStartBattleClick()
{
    scene::sound::Sound::BUTTON.Play();
    try {
        SectorPageParts::StartBattle(Location(), Remembered());
    } catch (const std::exception& e) {
        core::Debug::LogException(e, "attack from " + GetGameObject().Tag());
    }
}

} // namespace vorlApp::map
