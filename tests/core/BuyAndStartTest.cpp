/*
 * Checks how many coins buy missing money or skip waiting time. Load puts a town and a constants
 * catalogue into the Models hub, and BuyAndStart reads both from there, so each case loads its
 * state before it asks. Missing money is priced by the hours the town would need to produce it,
 * with wares valued at their average price and the hourly sum never taken below 2000. Time is
 * priced from the seconds alone, and its test loads no models.
 */
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "core/BuyAndStart.h"
#include "engine/codec/Json.h"
#include "models/Constants.h"
#include "models/HubTest.h"
#include "models/Models.h"
#include "models/Town.h"

namespace {

using vorlApp::core::BuyAndStart;
using vorlApp::models::Models;
using vorlApp::models::types::Ware;
using engine::Json;

class BuyAndStartTest : public vorlApp::models::test::HubTest {
protected:
    // A town with that money and production per hour, in a catalogue where the trade wares are
    // worth 2, 3, 4 and 5 money.
    void Load(int money, Json maxProduction)
    {
        auto town = std::make_shared<vorlApp::models::Town>();
        // This line raises the counter and the catalogue below reuses the number, so the town has
        // to be built first. No two loads in a test share a version.
        from_json(Json{{"version", ++_version}, {"wares", {{"money", money}}}, {"maxProduction", std::move(maxProduction)}}, *town);
        auto con = std::make_shared<vorlApp::models::Constants>();
        from_json(Json{{"version", _version},
                      {"tradeWares",
                          {{"whisky", {{"average", 2.0}}}, {"bubbly", {{"average", 3.0}}}, {"schnaps", {{"average", 4.0}}},
                              {"beer", {{"average", 5.0}}}}}},
            *con);
        Models::Apply({.con = con, .town = town}, Models::ApplyOrder::Answer);
    }

    // Writes all five keys even when an amount is 0, because a missing key is an error of its own,
    // tested below with a literal.
    static Json Production(double money, double whisky = 0, double bubbly = 0, double schnaps = 0, double beer = 0)
    {
        return {{"money", money}, {"whisky", whisky}, {"bubbly", bubbly}, {"schnaps", schnaps}, {"beer", beer}};
    }

private:
    int _version = 0;
};

TEST_F(BuyAndStartTest, MissingMoneyCostsTwelveCoinsPerHourOfProductionRoundedUp)
{
    struct Case {
        int money;
        Json production;
        int required;
        int coins;
    };
    // Having more than enough costs nothing. In the last case the shortfall is 2147483647 + 100,
    // which no longer fits an int: 2147483747 / 2000 x 12 = 12884902.48, rounded up to 12884903.
    const Case cases[] = {
        {500, Production(1000), 500, 0},
        {500, Production(1000), 400, 0},
        {500, Production(1000), 501, 1},        // 1 / 2000 x 12: the floor of 2000 an hour
        {500, Production(40000), 10500, 3},     // 10000 / 40000 x 12
        {0, Production(0), 2000, 12},           // no production at all
        {0, Production(1000, 1000, 1000, 1000, 1000), 15000, 12}, // 1000 + 2000 + 3000 + 4000 + 5000
        {-100, Production(0), std::numeric_limits<int>::max(), 12884903},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.money << " money, " << engine::Dump(c.production) << ", " << c.required);
        Load(c.money, c.production);
        EXPECT_EQ(BuyAndStart::GetCoinsForMoney(c.required), c.coins);
        // A cost in money alone must come to the same price by either function.
        EXPECT_EQ(BuyAndStart::GetCoinsForCost(Ware(c.required)), c.coins);
    }
    Load(0, Production(1000, 1000, 1000, 1000, 1000));
    EXPECT_EQ(BuyAndStart::GetMoneyPerHour(), 15000.0);
    Load(0, Production(10));
    EXPECT_EQ(BuyAndStart::GetMoneyPerHour(), 2000.0);
}

TEST_F(BuyAndStartTest, CostsInTradeWaresAndMissingDataAreErrors)
{
    Load(0, Production(1000));
    try {
        // One beer is enough to refuse the whole cost, though its 100 money alone could be priced.
        // The message lists all five amounts.
        BuyAndStart::GetCoinsForCost(Ware(100, 0, 0, 0, 1));
        FAIL() << "a cost in beer has no coin price";
    } catch (const vorlApp::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "required = money=100, whisky=0, bubbly=0, schnaps=0, beer=1");
    }

    Load(0, {{"money", 1000}, {"whisky", 0}, {"bubbly", 0}, {"schnaps", 0}});
    EXPECT_THROW(BuyAndStart::GetCoinsForMoney(10), vorlApp::KeyNotFoundException) << "the town's production lacks beer";
    EXPECT_EQ(BuyAndStart::GetCoinsForMoney(0), 0) << "enough money needs no production";

    // With the hub emptied there is no town to read, which is a different error from a town that
    // lacks a ware.
    Models::ResetForTests();
    EXPECT_THROW(BuyAndStart::GetCoinsForMoney(10), vorlApp::InvalidOperationException);
}

TEST_F(BuyAndStartTest, WaitingCostsOneCoinPerStartedFiveMinutesAsTheDoubleProductRoundsUp)
{
    // 36000 s is exactly 120 times five minutes, yet costs 121: the double product lands just
    // above 120 and is rounded up. Zero, negative and NaN times cost nothing, and infinity is
    // capped at the largest int.
    const std::pair<double, int> cases[] = {
        {1, 1}, {300, 1}, {301, 2}, {3600, 12}, {36000, 121}, {0, 0}, {-5, 0}, {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
    };
    for (const auto& [seconds, coins] : cases)
        EXPECT_EQ(BuyAndStart::GetCoinsForTime(seconds), coins) << seconds << " s";
}

} // namespace
