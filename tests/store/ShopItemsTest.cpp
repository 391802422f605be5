/*
 * Checks the shop tiles for duration, premium and skin items: what a purchase sends, what a skin
 * tile displays, and how a running item counts down. The tests edit the user or the rules in the
 * model hub, open a page and read its tiles. Requests are then taken from the fixture, which shows
 * what a click on Buy would have sent to the server.
 */
#include "ShopFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "store/shop/AShopItem.h"
#include "store/shop/ShopItemDuration.h"
#include "store/shop/ShopItemPremium.h"
#include "store/shop/ShopItemSkin.h"

namespace {

using vorlApp::store::AShopItem;
using storetest::Models;
using storetest::ReadFixture;
using vorlApp::store::Shop;
using vorlApp::store::ShopItemSkin;

class ShopItemsTest : public storetest::ShopTest {
protected:
    // The index is the page's place among the children of the shop's pages and has to match the
    // tag given. A page without a tile of type T makes at(0) throw instead of handing back a bad
    // reference.
    template<class T>
    T& First(const char* page, int index)
    {
        Shop& shop = Open(page);
        return *shop.pages->GetChild(static_cast<std::size_t>(index)).GetComponentsInChildren<T>().at(0);
    }
};

TEST_F(ShopItemsTest, EachKindOfItemSendsItsRequestAndAnOwnedOneNothing)
{
    // The false values matter: a premium item counts as owned by its key alone, while for a skin
    // false means owned but not in use, so Buy activates it.
    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["premiumItems"] = {{"jobExtra", false}}; user["skinItems"] = {{"desert", false}}; });
    // Drops what the set-up sent, so that the count of two below covers the purchases only.
    TakeRequests();
    auto& duration = First<vorlApp::store::ShopItemDuration>(Shop::ITEMS_PAGE, 1);
    duration.Buy();
    auto& premium = First<vorlApp::store::ShopItemPremium>(Shop::PREMIUM_PAGE, 2);
    EXPECT_FALSE(premium.IsBuyable()) << "owned, whatever its value";
    premium.Buy();
    auto& skin = First<ShopItemSkin>(Shop::SKINS_PAGE, 3);
    EXPECT_EQ(skin.GetButtonLabel(), "Use");
    EXPECT_EQ(skin.GetDetailButtonColor(), AShopItem::SELECTION_BLUE);
    skin.Buy();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].action, "buyDurationItem");
    EXPECT_EQ(sent[0].Field("type"), "doubleProduction");
    EXPECT_EQ(sent[1].action, "activateSkinItem");
    EXPECT_EQ(sent[1].Field("type"), "desert");
    // The same tile is asked again without reopening the page, so its answer has to come from the
    // current user model.
    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["skinItems"] = {{"desert", true}}; });
    EXPECT_FALSE(skin.IsBuyable()) << "the skin in use";
    skin.Buy();
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(ShopItemsTest, ASkinShowsItsEffectsAndAGreyDashForAMissingOne)
{
    engine::Json rules = ReadFixture("con");
    // The version is raised above the fixture's so that the hub takes these rules as newer.
    rules["version"] = rules.value("version", 1) + 3;
    // Power has a value, health is zero and medevac is left out: the last two must look the same,
    // a dash with a grey icon.
    rules["skinItems"]["desert"]["effects"] = {{"power.all", 10}, {"health.all", 0}};
    Models::Apply({.con = worldtest::Decode<vorlApp::models::Constants>(rules)}, Models::ApplyOrder::Answer);
    auto& skin = First<ShopItemSkin>(Shop::SKINS_PAGE, 3);
    EXPECT_EQ(skin.powerValue->GetText(), "+10%");
    EXPECT_EQ(skin.powerValue->GetColor(), ShopItemSkin::ACTIVE_TEXT);
    EXPECT_EQ(skin.powerImage->Material(), nullptr);
    for (auto [value, icon] : {std::pair{skin.healthValue.Get(), skin.healthImage.Get()}, {skin.medEvacValue.Get(), skin.medEvacImage.Get()}}) {
        EXPECT_EQ(value->GetText(), "--");
        EXPECT_EQ(value->GetColor(), ShopItemSkin::INACTIVE_TEXT);
        EXPECT_EQ(icon->Material(), engine::UiMaterial::Greyscale());
    }
    EXPECT_EQ(skin.buyCaption->GetText(), "80");
}

TEST_F(ShopItemsTest, ARunningDurationItemCountsDownAndIsPreselected)
{
    // The fixture's clock stands at 20:26:40 on that day, so an end at 21:26:40 leaves exactly one
    // hour, shown as 01h 00m.
    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["durationItems"] = {{"pvpProtection", "2026-05-28T21:26:40Z"}}; });
    Shop& shop = Open(Shop::ITEMS_PAGE);
    auto tiles = shop.pages->GetChild(1).GetComponentsInChildren<vorlApp::store::ShopItemDuration>();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_TRUE(tiles[1]->IsSelected()) << "the owned one";
    EXPECT_TRUE(tiles[1]->endDuration->GetGameObject().ActiveSelf());
    EXPECT_EQ(tiles[1]->endDuration->GetText(), "01h 00m");
    EXPECT_FALSE(tiles[0]->endDuration->GetGameObject().ActiveSelf());
}

} // namespace
