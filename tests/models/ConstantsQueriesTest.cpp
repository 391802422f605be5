/*
 * Checks the questions that catalogue records answer, such as titles, rewards, prices, unlocks and
 * sale windows. The answers also draw on the hub's other models: texts come from the localization,
 * unlocks from the town, avatar prices and recruiting times from the user, and sale windows depend
 * on the server clock. The tests therefore change one model, the clock or the thread's culture and
 * ask the same record again. Missing catalogue entries throw KeyNotFoundException and models not
 * loaded InvalidOperationException, while a missing title shows as its key behind a #.
 */
#include "ConstantsFixture.h"

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "engine/codec/Iso8601.h"
#include "models/types/Achievement.h"
#include "models/types/Quest.h"

namespace vorlApp::models::test {
namespace {

using Json = engine::Json;
using Sector = Constants::Sector;

// The helpers look the record up on each call, so they see a catalogue put in by Replace. They
// dereference what Find returns, so the key must exist, and the reference lasts no longer than the
// catalogue in the hub.
class ConstantsQueriesTest : public FixtureWorldTest {
protected:
    static const Constants& Con() { return *Models::con(); }
    static const Constants::Achievement& Acv(int id) { return *Con().achievements.Find(id); }
    static const Constants::Unit& Unit(const char* type) { return *Con().units.Find(type); }
    static const Constants::AvatarItem& Avatar(int id) { return *Con().avatarItems.Find(id); }

    void OwnAvatarItems(Json items)
    {
        // Replace reads user.json anew, so the items of one case do not add to those of the case
        // before.
        Replace<User>("user.json", [&](Json& user) { user["avatarItems"] = items; });
    }
};

TEST_F(ConstantsQueriesTest, RecordTextsComeFromTheTextTable)
{
    EXPECT_EQ(Acv(1).GetTitle(), "Warrior");
    EXPECT_EQ(Con().quests.Find(10)->GetTitle(), "First steps");
    EXPECT_EQ(Con().boosterItems.Find("powerOffensive")->title(), "Attack power");
    EXPECT_EQ(Con().boosterItems.Find("medEvac")->description(), "Medevac for your next battles.");
    EXPECT_EQ(Con().townDecorations.Find(1)->GetName(), "Fountain");
    EXPECT_EQ(Unit("sniper").GetTitle(), "Sniper");

    // These records live outside the hub, yet their texts are still looked up in the hub's
    // localization, which has no entry for 99 or 12.
    const auto unknown = Decode<Constants>(Json::parse(R"({"version": 9,
        "quests": {"99": {"questID": 99}}, "townDecorations": {"12": {"id": 12}}})"));
    EXPECT_EQ(unknown->quests.Find(99)->GetTitle(), "#quest.99");
    EXPECT_EQ(unknown->townDecorations.Find(12)->GetName(), "#townDecoration_12_name");
}

TEST_F(ConstantsQueriesTest, AchievementStageTextsClampTheStageAndFallBackToTheGeneralText)
{
    struct Case {
        int achievement;
        int stage;
        const char* text;
    };
    // Stages count from 1 here: 0 and -5 are raised to the first, and 7 is lowered to the last,
    // the one with 50 battles.
    const Case cases[] = {
        {1, 0, "Win your first 10 battles."},
        {1, 1, "Win your first 10 battles."},
        {1, -5, "Win your first 10 battles."},
        {1, 2, "Win 25 battles."},
        {1, 7, "Win 50 battles."},
        {3, 3, "Win 1,000 group wars."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Acv(c.achievement).GetDescription(c.stage), c.text) << c.achievement << " " << c.stage;

    engine::Culture::SetCurrent(engine::Culture::Get("de-DE"));
    EXPECT_EQ(Acv(3).GetDescription(3), "Win 1.000 group wars.") << "the threshold is grouped in the thread's culture";
    EXPECT_THROW(Constants::Achievement{.acvID = 4}.GetDescription(1), KeyNotFoundException);
}

TEST_F(ConstantsQueriesTest, AchievementAndQuestReferencesReadTheirCatalogueEntries)
{
    types::Achievement acv;
    acv.acvID = 1;
    EXPECT_EQ(acv.GetCon().type, "battlesWon");
    EXPECT_EQ(types::Achievement::GetAcvCon(1).stages, acv.GetCon().stages);
    types::Quest daily;
    daily.questID = 11;
    EXPECT_TRUE(daily.GetCon().isDaily);

    acv.acvID = 999;
    daily.questID = 999;
    EXPECT_THROW(acv.GetCon(), KeyNotFoundException);
    EXPECT_THROW(daily.GetCon(), KeyNotFoundException);
}

TEST_F(ConstantsQueriesTest, AchievementRewardsAndScoresByStageIndex)
{
    // Rewards and scores take a stage index from 0, unlike GetDescription. An index past the end
    // reads the last entry, so a list of one answers 25 for 0 and for 4, but a negative index
    // throws.
    EXPECT_EQ(Acv(3).GetReward(0), 25) << "one entry serves every stage";
    EXPECT_EQ(Acv(3).GetReward(4), 25);
    EXPECT_EQ(Acv(1).GetReward(1), 2);
    EXPECT_EQ(Acv(2).GetScore(2), 1500);
    EXPECT_EQ(Acv(1).GetReward(3), 5) << "past the end: the last stage's";
    EXPECT_EQ(Acv(2).GetScoreText(7), "1,500 points");
    EXPECT_THROW(Acv(1).GetScore(-1), KeyNotFoundException);

    EXPECT_EQ(Acv(3).GetScoreText(2), "1 point");
    EXPECT_EQ(Acv(2).GetScoreText(0), "10 points");
    EXPECT_EQ(Acv(2).GetScoreText(2), "1,500 points");
    engine::Culture::SetCurrent(engine::Culture::Get("de-DE"));
    EXPECT_EQ(Acv(2).GetScoreText(2), "1.500 points");
}

TEST_F(ConstantsQueriesTest, UnitsUnlockByTheMainBuildingAndRecruitFasterWithThePremiumItem)
{
    EXPECT_TRUE(Unit("engineer").IsUnlocked());
    EXPECT_TRUE(Unit("support2").IsUnlocked()) << "main level 3 unlocks level 3";
    EXPECT_FALSE(Unit("assault").IsUnlocked());

    EXPECT_EQ(Unit("assault").GetDuration(), 180.0);
    Replace<User>("user.json", [](Json& user) { user["premiumItems"] = {{"timeUnits", true}}; });
    EXPECT_DOUBLE_EQ(Unit("assault").GetDuration(), 144.0) << "an effect of -20 takes a fifth off";
    EXPECT_DOUBLE_EQ(Unit("trooper").GetDuration(), 48.0);

    // The player still has timeUnits from the step above, and an item without its effect throws
    // instead of leaving the duration unreduced.
    Replace<Constants>("con.json", [](Json& con) { con["premiumItems"]["timeUnits"]["effects"] = Json::object(); });
    EXPECT_THROW(Unit("trooper").GetDuration(), KeyNotFoundException);
    // A town without a main building is an error, not a town at level 0, even for a unit of level
    // 1.
    Replace<Town>("town.json", [](Json& town) { town["buildings"].erase("main"); });
    EXPECT_THROW(Unit("trooper").IsUnlocked(), KeyNotFoundException);
}

TEST_F(ConstantsQueriesTest, AvatarItemsAreBuyableWithinTheirSaleWindowBothEndsIncluded)
{
    struct Case {
        int item;
        const char* now;
        bool buyable;
    };
    // Item 12 is tried at the first and the last second of its window and one second outside
    // either end. Item 7 has no window, and 13 has a start but no end.
    const Case cases[] = {
        {7, "2020-01-01T00:00:00Z", true},
        {1, "2020-01-01T00:00:00Z", false},
        {12, "2025-11-30T23:59:59Z", false},
        {12, "2025-12-01T00:00:00Z", true},
        {12, "2025-12-26T23:59:59Z", true},
        {12, "2025-12-27T00:00:00Z", false},
        {13, "2025-10-14T23:59:59Z", false},
        {13, "2099-01-01T00:00:00Z", true},
    };
    for (const Case& c : cases) {
        _clock->SetUtc(*engine::ParseIso8601(c.now));
        EXPECT_EQ(Avatar(c.item).IsBuyable(), c.buyable) << c.item << " at " << c.now;
    }
    // 01:00 on the device less two hours is 23:00 of the day before on the server, one hour ahead
    // of the sale.
    _clock->SetUtc(*engine::ParseIso8601("2025-12-01T01:00:00Z"));
    core::ServerClock::SetDelta(-std::chrono::hours(2));
    EXPECT_FALSE(Avatar(12).IsBuyable()) << "the server's clock decides, not the device's";

    // A copy, so the catalogue keeps its price. With the delta back at zero the sale is open,
    // which leaves the price of -1 as the reason for the refusal.
    auto unsellable = Avatar(12);
    unsellable.price = -1;
    core::ServerClock::SetDelta(engine::TimeSpan::zero());
    EXPECT_FALSE(unsellable.IsBuyable());
    EXPECT_EQ(Avatar(5).ToString(), "male.hat.1");
    EXPECT_TRUE(Avatar(7).Equals(Constants::AvatarItem{.id = 7, .price = 99}));
}

TEST_F(ConstantsQueriesTest, FirstThreePermanentShirtsAndHairstylesAreFree)
{
    struct Case {
        const char* owned;
        int item;
        int price;
    };
    // An owned item costs nothing, even one sold for a time. Otherwise shirts and hairstyles are
    // counted apart: with 7 and 8 owned, shirt 10 is the third and free, and with 9 owned as well
    // it costs its 35.
    const Case cases[] = {
        {R"({"1": true, "5": false})", 5, 0},               // owned, worn or not
        {R"({"1": true, "5": false})", 13, 45},
        {R"({"1": true})", 7, 0},
        {R"({"7": true, "8": false})", 10, 0},              // two shirts owned
        {R"({"7": true, "8": false, "9": false})", 10, 35}, // the third counts whatever its sex
        {R"({"7": true, "8": false, "9": false})", 11, 0},  // hair counts on its own
        {R"({"1": true})", 12, 60},                         // sold for a time: never free
        {R"({"12": true})", 12, 0},
        {R"({"99": true})", 5, 50},                         // only the free slots look owned items up
    };
    for (const Case& c : cases) {
        OwnAvatarItems(Json::parse(c.owned));
        EXPECT_EQ(Avatar(c.item).GetUserPrice(), c.price) << c.owned << " item " << c.item;
    }
    // Counting the owned shirts needs the kind of each owned item, so 99 is looked up here, while
    // hat 5 above did not need it.
    OwnAvatarItems(Json::parse(R"({"99": true})"));
    EXPECT_THROW(Avatar(7).GetUserPrice(), KeyNotFoundException) << "an owned item the catalogue lacks";
}

TEST_F(ConstantsQueriesTest, PriceTextsFallBackToDollars)
{
    EXPECT_EQ(Con().paymentItems[0].GetPriceByCurrency("EUR"), "1,99 €");
    EXPECT_EQ(Con().paymentItems[0].GetPriceByCurrency("GBP"), "$1.99");
    EXPECT_EQ(Con().paymentItems[1].GetPriceByCurrency("EUR"), "$9.99");
    const Constants::PaymentItem euroOnly{.productID = "x", .prices = {{"EUR", "1 €"}}};
    EXPECT_THROW(euroOnly.GetPriceByCurrency("GBP"), KeyNotFoundException);
}

TEST_F(ConstantsQueriesTest, SectorNumbersNameTheirKind)
{
    struct Case {
        int id;
        const char* kind;
    };
    // Ranges such as transport are probed on both sides of their ends: 601 and 698 belong to it,
    // 600 and 699 to no kind.
    const Case cases[] = {
        {-1, ""}, {0, "town"}, {9, "town"}, {10, ""}, {199, ""}, {200, "groupWar"}, {209, "groupWar"}, {210, ""},
        {300, "halloweenBoss"}, {500, "duel"}, {501, "revenge"}, {600, ""}, {601, "transport"}, {698, "transport"},
        {699, ""}, {700, ""}, {701, "outpost"}, {798, "outpost"}, {799, ""}, {999, ""}, {1000, "challenge"},
        {250000, "challenge"},
    };
    for (const Case& c : cases) {
        // The names of all matching tests are joined, so two overlapping ranges would show as a
        // longer string than the expected one.
        std::string kinds;
        const std::pair<bool (*)(int), const char*> tests[] = {
            {Sector::IsTown, "town"}, {Sector::IsGroupWar, "groupWar"}, {Sector::IsHalloweenBoss, "halloweenBoss"},
            {Sector::IsDuel, "duel"}, {Sector::IsRevenge, "revenge"}, {Sector::IsTransport, "transport"},
            {Sector::IsOutpost, "outpost"}, {Sector::IsChallenge, "challenge"}};
        for (const auto& [test, name] : tests)
            kinds += test(c.id) ? name : "";
        EXPECT_EQ(kinds, c.kind) << c.id;
    }
}

TEST_F(ConstantsQueriesTest, QueriesBeforeTheirModelsArriveFailClearly)
{
    // SetUp has already filled the hub; this empties it, and the records are made by hand because
    // there is no catalogue left to ask.
    Models::ResetForTests();
    const Constants::Unit trooper{.type = "trooper", .mainLevel = 1};
    EXPECT_THROW(trooper.IsUnlocked(), InvalidOperationException);
    EXPECT_THROW(trooper.GetDuration(), InvalidOperationException);
    EXPECT_THROW(Constants::AvatarItem{.id = 3}.GetUserPrice(), InvalidOperationException);
    EXPECT_EQ(trooper.GetTitle(), "#units_trooper_name");
}

} // namespace
} // namespace vorlApp::models::test
