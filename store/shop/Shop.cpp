/*
 * Switches the pages of the shop window and keeps track of which tile is selected. Clicks arrive
 * through OnTabClick, OnItemClick and OnCloseClick, which play the button sound and pass on to
 * ShowPage, ShowDetails or the base window's Hide. Tabs and pages are matched by tag alone.
 * _activeItem is a plain pointer shared by ShowDetails, HideDetails and Forget, so a tile has to
 * call Forget before it is gone. OnEnable and OnDisable bracket the subscription that keeps the
 * coins text current.
 */
#include "store/shop/Shop.h"

#include <fmt/format.h>

#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Text.h"
#include "models/Models.h"
#include "models/User.h"
#include "store/shop/IShopItem.h"
#include "store/shop/ItemDetailView.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void Shop::ShowPage(const std::string& pageTag)
{
    if (_activePage == pageTag)
        return;
    if (ItemDetailView* pane = detailView.Get())
        pane->Hide();
    if (engine::GameObject* row = tabs.Get()) {
        for (engine::GameObject& tab : row->Children()) {
            engine::Button* button = tab.GetComponent<engine::Button>();
            if (!button)
                continue;
            engine::ColorBlock colors = button->Colors();
            const bool active = tab.CompareTag(pageTag);
            colors.normalColor = active ? ACTIVE_BG_COLOR : INACTIVE_BG_COLOR;
            colors.highlightedColor = active ? ACTIVE_BG_COLOR : HIGHLIGHT_BG_COLOR;
            colors.pressedColor = active ? ACTIVE_BG_COLOR : PRESSED_BG_COLOR;
            // A clicked tab stays the selected control; it keeps its own colour.
            colors.selectedColor = colors.normalColor;
            button->SetColors(colors);
        }
    }
    // The wanted page is only remembered in the loop and switched on after it, once the others are
    // off.
    engine::GameObject* shown = nullptr;
    if (engine::GameObject* list = pages.Get()) {
        for (engine::GameObject& page : list->Children()) {
            if (page.CompareTag(pageTag))
                shown = &page;
            else
                page.SetActive(false);
        }
    }
    if (shown) {
        _activePage = pageTag;
        shown->SetActive(true);
        engine::Log::Info(fmt::format("shop: shows \"{}\"", pageTag));
    }
}

void Shop::ShowDetails(IShopItem& item)
{
    // Skipping the same item matters for a tile's Refresh, which calls in again while the tile is
    // already selected.
    if (_activeItem && _activeItem != &item)
        _activeItem->Unselect();
    _activeItem = &item;
    item.Select();
    if (ItemDetailView* pane = detailView.Get())
        pane->Show(item);
}

void Shop::HideDetails()
{
    // The pointer stays set, so a later ShowDetails for another tile unselects this one a second
    // time; only Forget clears it.
    if (_activeItem)
        _activeItem->Unselect();
    if (ItemDetailView* pane = detailView.Get())
        pane->Hide();
}

void Shop::Forget(const IShopItem& item)
{
    if (_activeItem == &item)
        _activeItem = nullptr;
}

void Shop::OnTabClick(const std::string& pageTag)
{
    scene::sound::Sound::BUTTON.Play();
    ShowPage(pageTag);
}

void Shop::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    FullscreenWindow::Hide();
}

void Shop::OnItemClick(IShopItem& item)
{
    scene::sound::Sound::BUTTON.Play();
    ShowDetails(item);
}

void Shop::MaybeHide(const std::string& animationState)
{
    GetGameObject().SetActive(animationState == "ShopFadeIn");
}

void Shop::OnEnable()
{
    _userChanged = models::User::Changed.Add([this] {
        auto user = models::Models::user();
        if (engine::Text* text = userCoins.Get(); text && user) {
            const std::string coins = engine::Culture::Current().FormatNumber(user->coin, "N0");
            // Compared only for the log, so a user change that leaves the coins alone adds no
            // line.
            if (text->GetText() != coins)
                engine::Log::Info(fmt::format("shop: the player has {} coins", coins));
            text->SetText(coins);
        }
    });
    scene::sound::Sound::WINDOW_OPEN.Play();
}

void Shop::OnDisable()
{
    _userChanged.Reset();
    if (engine::GameObject* list = pages.Get())
        for (engine::GameObject& page : list->Children())
            page.SetActive(false);
    // Without this, ShowPage would take its early return for the same tag and leave the page
    // hidden.
    _activePage.clear();
    HideDetails();
}

} // namespace vorlApp::store
