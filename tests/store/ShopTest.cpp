/*
 * Checks the shop's paging, its choice of a preselected coin tile, and how coin tiles present
 * bonuses, collections, expiry and a running purchase. Most tests push an edited payment model
 * into the hub, open a page and compare the tiles with the detail pane. Where requests or
 * purchases matter, they are read from the fixture's request list or the fake store. Tests that
 * open the shop several times hide the window and run a frame between rounds.
 */
#include "ShopFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/payment/PaymentProductCollectionModel.h"
#include "store/shop/AShopItem.h"
#include "store/shop/ShopItemCoinsBonus.h"
#include "store/shop/ShopItemCoinsDuration.h"
#include "store/shop/ShopItemCoinsLabel.h"
#include "store/shop/ShopItemCoinsLoading.h"

namespace {

using vorlApp::store::AShopItem;
using storetest::Models;
using storetest::ReadFixture;
using vorlApp::store::Shop;
using vorlApp::store::ShopItemCoins;

class ShopPagesTest : public storetest::ShopTest {};

TEST_F(ShopPagesTest, ShowingThePageShownChangesNothingAndAnUnknownTagHidesEveryPage)
{
    Shop& shop = Open(Shop::COINS_PAGE);
    EXPECT_EQ(shop.activePage(), Shop::COINS_PAGE);
    ASSERT_TRUE(PaneShown(shop));
    // The pane's item is remembered to show that opening the same page again keeps the selection,
    // not just the pane.
    const auto* shown = shop.detailView->item();
    Overlay().ShowShop(Shop::COINS_PAGE, false);
    EXPECT_TRUE(PaneShown(shop));
    EXPECT_EQ(shop.detailView->item(), shown);
    // An unknown tag hides the pages and the pane but leaves activePage at the last known one. The
    // next ShowPage must therefore still bring up a real page from that state.
    shop.ShowPage("shop_unknown");
    EXPECT_EQ(shop.activePage(), Shop::COINS_PAGE);
    EXPECT_FALSE(PaneShown(shop));
    for (auto& page : shop.pages->Children())
        EXPECT_FALSE(page.ActiveSelf()) << page.Name();
    shop.ShowPage(Shop::ITEMS_PAGE);
    for (auto& tab : shop.tabs->Children())
        EXPECT_EQ(tab.GetComponent<engine::Button>()->Colors().normalColor,
                  tab.CompareTag(Shop::ITEMS_PAGE) ? Shop::ACTIVE_BG_COLOR : Shop::INACTIVE_BG_COLOR) << tab.Name();
}

TEST_F(ShopPagesTest, TheCoinPageSelectsExpireThenHotThenFamousThenTheFirstTile)
{
    struct Case {
        std::vector<int> labels;
        int selected;
    };
    // Label 5 wins over 2, 2 over 3, and with none of these the first tile is taken. So {0, 2, 3}
    // selects tile 1, {2, 3, 5} tile 2, and {1, 4, 0} falls back to tile 0. In {3, 2, 2} the
    // earlier of two equals wins; an empty list selects nothing, written as -1.
    const Case cases[] = {
        {{0, 2, 3}, 1}, {{3, 2, 2}, 1}, {{2, 3, 5}, 2}, {{1, 3, 0}, 1}, {{1, 4, 0}, 0}, {{}, -1},
    };
    for (const Case& c : cases) {
        ApplyPayment([&c](engine::Json& payment) {
            const char* ids[] = {"coins.small", "coins.large", "coins.collection"};
            engine::Json products = engine::Json::array();
            // The expiry lies years past the fixture's clock, so a tile with label 5 is still on
            // sale when the choice is made.
            for (std::size_t i = 0; i < c.labels.size(); ++i)
                products.push_back({{"$type", "paymentProduct"}, {"productID", ids[i]}, {"iconID", "coins1"}, {"coins", 100},
                                    {"label", c.labels[i]}, {"dtExpire", "2030-01-01T00:00:00Z"}});
            payment["products"] = products;
        });
        Shop& shop = Open(Shop::COINS_PAGE);
        auto tiles = CoinTiles(shop);
        ASSERT_EQ(tiles.size(), c.labels.size());
        // The case number comes from pointer arithmetic, which works because c refers to the
        // array's own element and is not a copy.
        for (std::size_t i = 0; i < tiles.size(); ++i)
            EXPECT_EQ(tiles[i]->IsSelected(), static_cast<int>(i) == c.selected) << "case " << &c - cases << " tile " << i;
        EXPECT_EQ(PaneShown(shop), c.selected >= 0);
        // Closing the window and unselecting the tile keep this round's selection from leaking
        // into the next case.
        scene::ui::FullscreenWindow::Hide();
        Frames(1);
        if (c.selected >= 0)
            tiles[static_cast<std::size_t>(c.selected)]->Unselect();
    }
}

TEST_F(ShopPagesTest, APreselectedCollectionThatIsDueIsCollected)
{
    // Only the second product is kept, the collection, so it is the first tile and gets
    // preselected.
    ApplyPayment([](engine::Json& payment) { payment["products"] = engine::Json::array({payment["products"][1]}); });
    TakeRequests();
    // Opening the page is all it takes to send the collection request: no click follows. The pane
    // stays closed and the tile locked because the answer has not arrived.
    Shop& shop = Open(Shop::COINS_PAGE);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "collectCollection");
    EXPECT_EQ(sent[0].Field("productID"), "coins.collection");
    EXPECT_FALSE(PaneShown(shop));
    EXPECT_FALSE(CoinTiles(shop)[0]->button->IsInteractable()) << "locked while the request runs";
}

TEST_F(ShopPagesTest, TheItemPagesFollowTheCatalogueOrderAndLeaveOutTheDefaultSkin)
{
    engine::Json rules = ReadFixture("con");
    rules["version"] = rules.value("version", 1) + 3;
    // The added skin has no text of its own, so its description comes out as the text key with a
    // leading #.
    rules["skinItems"]["jungle"] = {{"type", "jungle"}, {"coin", 90}, {"effects", engine::Json::object()}, {"sort", 5}};
    // A sort value of 9 moves this item behind the protection item, which turns the order expected
    // below.
    rules["durationItems"]["doubleProduction"]["sort"] = 9;
    Models::Apply({.con = worldtest::Decode<vorlApp::models::Constants>(rules)}, Models::ApplyOrder::Answer);
    // Collects the tiles' descriptions in child order, which is the order the catalogue's sort
    // values should have produced.
    auto typesOf = [this](const char* page, int index) {
        Shop& shop = Open(page);
        std::vector<std::string> names;
        for (auto& tile : shop.pages->GetChild(static_cast<std::size_t>(index)).GetComponentsInChildren<AShopItem>())
            names.push_back(tile->GetDescription());
        return names;
    };
    EXPECT_EQ(typesOf(Shop::SKINS_PAGE, 3), (std::vector<std::string>{"#shop_items_skins_description_jungle",
        "Desert camouflage for all your units."}));
    EXPECT_EQ(typesOf(Shop::ITEMS_PAGE, 1), (std::vector<std::string>{"Nobody can attack your town while it runs.",
        "Your businesses produce twice as much while it runs."}));
}

class CoinTileTest : public storetest::ShopTest {
protected:
    // Leaves the model with the one product parsed from the JSON and returns its tile. The model
    // is applied before the page opens, so the tile is drawn from it the first time.
    ShopItemCoins& Tile(const std::string& json)
    {
        ApplyPayment([&json](engine::Json& payment) { payment["products"] = engine::Json::array({engine::Json::parse(json)}); });
        Shop& shop = Open(Shop::COINS_PAGE);
        return *CoinTiles(shop).at(0);
    }
    static std::string Text(const engine::WeakRef<engine::Text>& text) { return text->GetText(); }
};

TEST_F(CoinTileTest, TheBonusShowsFromFivePercentOn)
{
    // The two values sit on either side of the limit: 4 hides both the badge and the extra
    // sentence, 5 shows both.
    for (int bonus : {4, 5}) {
        ShopItemCoins& tile = Tile(R"({"$type":"paymentProduct","productID":"coins.small","iconID":"coins1","coins":100,"bonus":)"
                                   + std::to_string(bonus) + "}");
        EXPECT_EQ(tile.bonus->GetGameObject().ActiveSelf(), bonus == 5);
        EXPECT_EQ(tile.GetDescription(), bonus == 5 ? "100 coins for your town.\nIncludes 5% extra coins!" : "100 coins for your town.");
        scene::ui::FullscreenWindow::Hide();
        Frames(1);
    }
}

TEST_F(CoinTileTest, ACollectionsDaysShowRoundedOnTheBadgeAndTruncatedInTheText)
{
    struct Case {
        int seconds;
        std::string badge;
        std::string days;
    };
    // A day has 86,400 seconds. 2,592,000 is 30 days exactly, so both texts agree; 129,600 is 1.5
    // days, which the badge rounds to 2 and the description cuts to 1.
    for (const Case& c : {Case{2'592'000, "30", "30"}, Case{129'600, "2", "1"}}) {
        ShopItemCoins& tile = Tile(R"({"$type":"paymentProductCollection","productID":"coins.collection","iconID":"c","coins":700,)"
                                   R"("duration":)" + std::to_string(c.seconds) + R"(,"coinsInstant":100,"coinsPerCollect":20})");
        EXPECT_EQ(Text(tile.duration->verticalText), c.badge);
        EXPECT_EQ(Text(tile.duration->verticalLabel), "DAYS");
        EXPECT_EQ(tile.GetDescription(), "100 coins at once, then 20 coins every day for " + c.days + " days.");
        EXPECT_TRUE(tile.IsBuyable());
        scene::ui::FullscreenWindow::Hide();
        Frames(1);
    }
}

TEST_F(CoinTileTest, ABoughtCollectionThatRanOutShowsNoDaysBelowZero)
{
    // Bought 1.5 days past its one day: its own count is -1.
    ShopItemCoins& tile = Tile(R"({"$type":"paymentProductCollection","productID":"coins.collection","iconID":"c","duration":86400,)"
                               R"("dtBought":"2026-05-26T08:26:40Z","dtNextCollection":"2026-05-29T08:00:00Z"})");
    // The model reports the negative count as it is; the tile limits it to 0 for display.
    EXPECT_EQ(tile.product()->GetCollectionProduct()->GetDaysLeft(), -1);
    EXPECT_EQ(Text(tile.duration->horizontalText), "0");
    EXPECT_EQ(Text(tile.duration->horizontalLabel), "DAYS LEFT");
    EXPECT_FALSE(tile.IsBuyable());
    EXPECT_FALSE(tile.IsCollectible());
    // From the fixture's time, 20:26:40 on 28 May, to 08:00:00 the next day is 11:33:20, and the
    // seconds are dropped.
    EXPECT_EQ(Text(tile.buttonText), "11h 33m") << "until the next collection";
}

TEST_F(CoinTileTest, AProductPastItsExpiryIsGreyAndAClickOnlyClosesThePane)
{
    // The expiry is 26 minutes 40 seconds before the fixture's time, so the product has just run
    // out.
    ShopItemCoins& tile = Tile(R"({"$type":"paymentProduct","productID":"coins.small","iconID":"c","label":5,"dtExpire":"2026-05-28T20:00:00Z"})");
    Shop& shop = *tile.shop.Get();
    EXPECT_FALSE(tile.IsBuyable());
    EXPECT_EQ(tile.buttonBackground->GetColor(), AShopItem::DISABLED_COLOR);
    // The pane is opened by hand first, so that the click has something to close.
    shop.ShowDetails(tile);
    EXPECT_FALSE(shop.detailView->button->GetGameObject().ActiveSelf()) << "no buy button";
    tile.OnClick();
    EXPECT_FALSE(PaneShown(shop));
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(CoinTileTest, AnExpireLabelWithoutExpiryShowsItsRibbonAndStaysBuyable)
{
    // The label alone does not make a product expire: without dtExpire there is no moment to pass,
    // so the tile can still be bought.
    ShopItemCoins& tile = Tile(R"({"$type":"paymentProduct","productID":"coins.small","iconID":"c","label":5})");
    EXPECT_TRUE(tile.label->GetGameObject().ActiveSelf());
    EXPECT_EQ(tile.label->background->GetColor(), vorlApp::store::ShopItemCoinsLabel::HIGHLIGHT_RED);
    EXPECT_TRUE(tile.IsBuyable());
}

TEST_F(CoinTileTest, ASecondPurchaseWithinThreeSecondsStartsTheBusyCoverAnew)
{
    ShopItemCoins& tile = Tile(R"({"$type":"paymentProduct","productID":"coins.small","iconID":"c","coins":100})");
    auto cover = [&tile] { return tile.loading->GetGameObject().ActiveSelf(); };
    tile.Buy();
    Frames(1);
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_TRUE(cover());
    // The advances are 2 s before the second purchase and 2 s after it. If the first purchase's 3
    // s still counted, the cover would be gone at 4 s.
    clock->Advance(2);
    Frames(11);
    tile.Buy();
    clock->Advance(2);
    Frames(11);
    EXPECT_TRUE(cover()) << "3 s from the second purchase";
    // Now 3.5 s have passed since the second purchase, which is beyond its 3 s, so the cover goes.
    clock->Advance(1.5);
    Frames(11);
    EXPECT_FALSE(cover());
    EXPECT_EQ(store->purchases.size(), 2u);
}

} // namespace

namespace {
// The vectors hold pointers, so their equality means the same tile objects in the same order, not
// just equal contents. The parent check adds that they are still attached to the page's list.
TEST_F(ShopPagesTest, ANewPaymentModelRedrawsTheTilesInPlace)
{
    Shop& shop = Open(Shop::COINS_PAGE);
    auto before = CoinTiles(shop);
    ASSERT_EQ(before.size(), 3u);
    ApplyPayment();
    Frames(2);
    auto after = CoinTiles(shop);
    EXPECT_EQ(after, before);
    for (auto* tile : after) {
        EXPECT_TRUE(tile->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(tile->GetTransform().Parent(), &shop.pages->GetChild(0).GetChild(0).GetTransform());
    }
}
} // namespace
