/*
 * Puts a live scene root with two test views on top of the store fixture's fake store and payment
 * model. A test opens a page through the overlay and gets back the concrete shop, whose tiles and
 * detail pane it then reads. The root must be active and the store initialised before a page is
 * opened, and the constructor does both.
 */
#pragma once

#include "StoreFixture.h"

#include "store/shop/ItemDetailView.h"
#include "store/shop/Shop.h"
#include "store/shop/ShopItemCoins.h"
#include "store/shop/ShopPageCoins.h"
#include "ui/GameController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/views/ViewFixture.h"

#include <vector>

namespace storetest {

// The store fixture with a scene root, whose payment controller buys from the fake store once it
// has initialised as Google Play.
class ShopTest : public StoreTest {
protected:
    ShopTest()
    {
        // The object stays inactive until the component has its views, so nothing that runs on
        // activation finds them unset.
        auto& object = engine::GameObject::Create("GameController");
        object.SetActive(false);
        root = &object.AddComponent<scene::GameController>();
        root->town = &town;
        root->map = &map;
        root->views = {&town, &map};
        object.SetActive(true);
        store->CompleteInit("GooglePlay");
    }

    static scene::ui::OverlayController& Overlay() { return *scene::ui::UiController::overlay(); }
    vorlApp::store::Shop& Open(const std::string& page)
    {
        Overlay().ShowShop(page, false);
        // One frame lets the opened page settle; the cast then throws std::bad_cast if the overlay
        // holds another kind of shop.
        Frames(1);
        return dynamic_cast<vorlApp::store::Shop&>(*Overlay().shop.Get());
    }
    // The coin page's tiles in display order.
    std::vector<vorlApp::store::ShopItemCoins*> CoinTiles(vorlApp::store::Shop& shop)
    {
        std::vector<vorlApp::store::ShopItemCoins*> tiles;
        auto* page = shop.pages->GetChild(0).GetComponent<vorlApp::store::ShopPageCoins>();
        for (auto& tile : *page->pool())
            tiles.push_back(&tile);
        return tiles;
    }
    static bool PaneShown(vorlApp::store::Shop& shop) { return shop.detailView->GetGameObject().ActiveSelf(); }

    // Must stay declared ahead of the two views: members initialise in declaration order, and both
    // Build calls take the journal.
    std::vector<std::string> journal;
    viewtest::TestView& town = viewtest::TestView::Build(journal, "Town", viewtest::Pose(5));
    viewtest::TestView& map = viewtest::TestView::Build(journal, "Map", viewtest::Pose(0));
    scene::GameController* root = nullptr;
};

} // namespace storetest
