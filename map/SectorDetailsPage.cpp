/*
 * Shows one sector and redraws it from the current map whenever the map changes while the page is
 * enabled. Refresh first deals with a missing map, a missing index, a liberated sector and a
 * running battle, in that order, and fills the controls only when none of these applies. It leaves
 * a copy of the sector behind for the attack button, while the opponent switch needs just the
 * index.
 */
#include "map/SectorDetailsPage.h"

#include <exception>
#include <memory>

#include "base/Debug.h"
#include "core/actions/MapRequests.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/MapRequests.h"
#include "map/SectorPageParts.h"
#include "ui/widgets/UnitImage.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "ui/Controllers.h"
#include "ui/Dialog.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/ResourceEntity.h"

namespace vorlApp::map {

using models::Localization;
using models::Models;

void SectorDetailsPage::Open(int index)
{
    scene::ui::Window::Show<SectorDetailsPage>(TAG, [index](SectorDetailsPage* page) {
        // SetData only stores the index and draws nothing. It has to come before the first Refresh
        // that finds a map, since an index still at -1 closes the page.
        if (page)
            page->SetData(index);
    });
}

std::string SectorDetailsPage::GetTitle() const
{
    return Localization::Get("liberateSectorTitle");
}

void SectorDetailsPage::OnEnable()
{
    _map = models::Map::Changed.Add([this] {
        try {
            Refresh();
        } catch (const std::exception& e) {
            // Caught here so that a failed refresh is logged with its sector and does not escape
            // into the code that raises the map event.
            core::Debug::LogException(e, "sector page of sector " + std::to_string(_sectorID));
        }
    });
}

void SectorDetailsPage::OnDisable()
{
    _map.Reset();
    // Starts the next showing afresh, so a battle counts as watched only for one showing of the
    // page.
    _replayed = 0;
}

void SectorDetailsPage::Refresh()
{
    auto current = Models::map();
    if (!current)
        return;
    // Opened by its tag alone, the page has no sector to show.
    if (_sectorID < 0) {
        core::Debug::LogWarning("sectorDetails without a sector");
        Close();
        return;
    }
    // An index the list no longer has counts as liberated: the sectors of a region only go when
    // they are freed.
    if (static_cast<std::size_t>(_sectorID) >= current->sectors.size() ||
        current->sectors[static_cast<std::size_t>(_sectorID)].isLiberated) {
        // With the copy dropped, OnStartBattleClick does nothing from here on.
        _sector.reset();
        SectorPageParts::CloseGone(*this, "townMap.alreadyLiberated");
        return;
    }
    // A copy and not a reference, because the click handler uses it after `current` has gone out
    // of scope.
    _sector = current->sectors[static_cast<std::size_t>(_sectorID)];
    const models::Map::Sector& sector = *_sector;
    if (SectorPageParts::ReplayIfRunning(sector, _replayed))
        return;
    const bool maySwitch = sector.MaySwitchOpponent();
    if (engine::Button* button = btnChangeOpponent.Get()) {
        button->SetInteractable(maySwitch);
        button->GetGameObject().SetActive(maySwitch);
    }
    if (engine::GameObject* placeholder = btnChangeOpponentDisabled.Get())
        placeholder->SetActive(!maySwitch);
    // The unit cells are created once and kept. Later refreshes only update their numbers; if the
    // container was missing, the next refresh tries again.
    if (_unitImages.empty())
        if (engine::GameObject* container = unitContainer.Get())
            _unitImages = scene::ui::UnitImage::AddDefenseUnits(*container, unitTemplate);
    const int total = scene::ui::UnitImage::SetAvailability(_unitImages, sector.units);
    if (engine::Text* text = txtUnitNum.Get())
        text->SetText(engine::Culture::Current().FormatNumber(total, "N0"));
    const models::types::Ware loot = sector.GetSectorLoot();
    if (auto* cell = money.Get())
        cell->SetValue(loot.money(), false);
    // Only the money of the loot is shown; these four cells are set to 0 on each refresh.
    for (auto* cell : {whisky.Get(), bubbly.Get(), schnaps.Get(), beer.Get()})
        if (cell)
            cell->SetValue(0, false);
}

void SectorDetailsPage::OnStartBattleClick()
{
    if (!_sector)
        return;
    try {
        SectorPageParts::StartBattle(scene::Controllers::npc(), *_sector);
    } catch (const std::exception& e) {
        core::Debug::LogException(e, "attack on sector " + std::to_string(_sectorID));
    }
}

void SectorDetailsPage::OnChangeOpponentClick()
{
    scene::sound::Sound::BUTTON.Play();
    auto con = Models::con();
    if (!con)
        return;
    const int coins = con->game.sectorChangeCoins;
    // The confirmation captures the index by value and not the page, so it does not depend on the
    // page still being there when the player answers. The coins are used for the dialog only and
    // are not part of the request.
    const int index = _sectorID;
    scene::ui::Dialog::ConfirmBuy(coins,
        [index] { MapRequests::Send(std::make_shared<core::actions::ChangeOpponent>(index)); },
        Localization::Get("map.change.title"),
        Localization::Get("map.change.text", {"coins", engine::Culture::Current().FormatNumber(coins, "N0")}));
}

} // namespace vorlApp::map
