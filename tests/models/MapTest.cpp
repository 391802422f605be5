/*
 * Checks the map model, from decoding through outposts, sector loot and transports to running
 * battles, and then the global-state model. Some map methods use only the object they are called
 * on; others read the catalogue, the texts or the current map from the hub, so their tests load
 * rules or apply a map first. Applying a changed catalogue in the middle of a test changes the
 * rules for the checks after it.
 */
#include "EconomyTest.h"

#include "base/Errors.h"
#include "models/All.h"
#include "models/Map.h"

namespace vorlApp::models::test {
namespace {

using types::Ware;

class MapTest : public EconomyTest {
protected:
    static engine::Json Transport(int outpostID, const char* ware)
    {
        return {{"outpostID", outpostID}, {"wareType", ware}, {"status", "active"}};
    }
    // Builds a map without putting it in the hub. Transports are keyed by ware, so a case that
    // listed a ware twice would keep only the last one.
    static std::shared_ptr<Map> WithTransports(std::vector<std::pair<int, const char*>> transports)
    {
        engine::Json json = Fixture("map");
        // Drops the fixture's own transports, so a case sees just those it lists.
        json["transports"] = engine::Json::object();
        for (auto [outpost, ware] : transports)
            json["transports"][ware] = Transport(outpost, ware);
        return Decode<Map>(json);
    }
    // Replaces one top-level catalogue entry. It starts from a fresh fixture each time, so changes
    // from an earlier call do not add up.
    static void LoadCatalogueWith(const char* key, engine::Json value)
    {
        engine::Json con = Fixture("con");
        con[key] = std::move(value);
        LoadRulesAndPlayer(con);
    }
};

TEST_F(MapTest, ReadsTheFixtureMapAndGivesAbsentListsAsEmpty)
{
    auto map = Decode<Map>(Fixture("map"));
    EXPECT_EQ(map->version, 1);
    ASSERT_EQ(map->sectors.size(), 10u);
    EXPECT_TRUE(map->sectors[0].isLiberated);
    EXPECT_EQ(Entry(map->sectors[1].units, "support2"), 3);
    EXPECT_EQ(Entry(map->sectors[1].positions, "gunner"), 2);
    std::vector<std::string> wares;
    for (const auto& [ware, transport] : map->transports)
        wares.push_back(ware);
    EXPECT_EQ(wares, (std::vector<std::string>{"schnaps", "beer"})) << "the server's order";
    const Map::Transport& schnaps = Entry(map->transports, "schnaps");
    EXPECT_EQ(schnaps.amount, 40);
    EXPECT_TRUE(schnaps.hasUnreadTransports);
    EXPECT_EQ(schnaps.dtEnd, At("2030-01-01T00:00:00Z"));
    EXPECT_FALSE(schnaps.dtBlocked.has_value());

    // A null list and an absent one both become empty containers, so callers can iterate without a
    // check. The boss sector is a pointer and is null when there is none.
    auto bare = Decode<Map>(engine::Json::parse(R"({"version":4,"activeBattles":null})"));
    EXPECT_TRUE(bare->sectors.empty());
    EXPECT_TRUE(bare->bossSectors.empty());
    EXPECT_TRUE(bare->activeBattles.empty());
    EXPECT_TRUE(bare->transports.empty());
    EXPECT_EQ(bare->GetHalloweenBossSector(), nullptr);

    auto full = Decode<Map>(engine::Json::parse(R"({"version":5,
        "transportSectors":[{"sectorID":603,"units":{"trooper2":2}}],
        "outpostSectors":[{"sectorID":703,"dtEnd":"2026-01-02T00:00:00+01:00"}],
        "bossSectors":[{"sectorID":301,"state":10},{"sectorID":300,"state":45}],
        "activeBattles":{"2":{"sectorID":2,"battleID":88,"dtEnd":"2026-01-01T12:05:00Z"}}})"));
    // Sector 603 attacks a transport and 703 an outpost, yet both belong to outpost 3: the last
    // digits of the sector id name the outpost.
    EXPECT_EQ(full->transportSectors.at(0).GetOutpostID(), 3);
    EXPECT_EQ(full->outpostSectors.at(0).GetOutpostID(), 3);
    // The offset is applied on reading: midnight at +01:00 is 23:00 UTC on the day before.
    EXPECT_EQ(full->outpostSectors.at(0).dtEnd, At("2026-01-01T23:00:00Z"));
    ASSERT_NE(full->GetHalloweenBossSector(), nullptr);
    // State 45 belongs to sector 300, listed second, so the boss sector is not simply the first of
    // the list.
    EXPECT_EQ(full->GetHalloweenBossSector()->state, 45);
    EXPECT_EQ(Entry(full->activeBattles, 2).battleID, 88);
}

TEST_F(MapTest, OutpostStateFollowsTransportsAndAttackingSectors)
{
    // Transport sector 603 blocks outpost 3, and outpost sector 701 means that outpost 1 is being
    // robbed; the two lists feed different answers. A ware counts as unlocked when it has a
    // transport.
    auto map = Decode<Map>(engine::Json::parse(R"({"version":1,
        "transportSectors":[{"sectorID":603}], "outpostSectors":[{"sectorID":701}],
        "transports":{"schnaps":{"outpostID":1},"whisky":{"outpostID":3}}})"));
    EXPECT_TRUE(map->IsOutpostUnlocked("schnaps"));
    EXPECT_FALSE(map->IsOutpostUnlocked("beer"));
    EXPECT_TRUE(map->IsOutpostBlocked(3));
    EXPECT_FALSE(map->IsOutpostBlocked(1));
    EXPECT_TRUE(map->IsOutpostBeingRobbed(1));
    EXPECT_FALSE(map->IsOutpostBeingRobbed(3));

    EXPECT_FALSE(Entry(map->transports, "schnaps").IsOutpostBeingRobbed()) << "reads the current map, none yet";
    Models::Apply({.map = map}, Models::ApplyOrder::Answer);
    // The same transport object as before now answers true, because it asks the hub's current map
    // and not the map that contains it.
    EXPECT_TRUE(Entry(map->transports, "schnaps").IsOutpostBeingRobbed());
    EXPECT_FALSE(Entry(map->transports, "whisky").IsOutpostBeingRobbed());
}

TEST_F(MapTest, NextOutpostAndFirstOutpostTagReadTheCataloguesOutposts)
{
    LoadRulesAndPlayer(); // outposts 1 to 4, 6 and 9
    struct Case {
        std::vector<std::pair<int, const char*>> transports;
        int nextOutpost;
        const char* firstTag;
    };
    // The next outpost is the lowest in the catalogue above the highest one in use: 3 gives 4
    // although 1 and 2 are free, 4 gives 6 because there is no 5, and 9 gives 0 for none left. The
    // tag names the ware carried from the lowest catalogue outpost, or schnaps when that outpost
    // has no transport.
    const Case cases[] = {
        {{}, 1, "outpost.schnaps"},
        {{{1, "schnaps"}, {2, "beer"}}, 3, "outpost.schnaps"},
        {{{2, "beer"}, {1, "whisky"}}, 3, "outpost.whisky"},
        {{{3, "whisky"}}, 4, "outpost.schnaps"},
        {{{4, "bubbly"}}, 6, "outpost.schnaps"},
        {{{9, "bubbly"}}, 0, "outpost.schnaps"},
    };
    for (const Case& c : cases) {
        auto map = WithTransports(c.transports);
        SCOPED_TRACE(testing::Message() << map->transports.size() << " transports, first tag " << c.firstTag);
        EXPECT_EQ(map->GetNextOutpostID(), c.nextOutpost);
        EXPECT_EQ(map->GetFirstOutpostTag(), c.firstTag);
    }

    LoadCatalogueWith("outposts", {{"7", {{"outpostID", 7}}}, {"3", {{"outpostID", 3}}}, {"5", {{"outpostID", 5}}}});
    // In listed order, 7 would be the first outpost above 3; the numeric order gives 5.
    EXPECT_EQ(WithTransports({{3, "beer"}})->GetNextOutpostID(), 5) << "keys compare as numbers, not in listed order";
    EXPECT_EQ(WithTransports({{7, "beer"}, {3, "whisky"}})->GetFirstOutpostTag(), "outpost.whisky");

    LoadCatalogueWith("outposts", engine::Json::object());
    EXPECT_EQ(WithTransports({{1, "beer"}})->GetFirstOutpostTag(), "outpost.schnaps") << "no outposts at all";
    EXPECT_EQ(WithTransports({{1, "beer"}})->GetNextOutpostID(), 0);
}

TEST_F(MapTest, SectorsSwitchOpponentsFromFifteenUnitsAndYieldHalfTheirMoneyValue)
{
    LoadRulesAndPlayer(); // the first battle unit, "trooper", costs 25 money
    // The unit names are made up and not looked up in the catalogue: switching and loot depend
    // only on the counts.
    auto sector = [](std::vector<int> counts) {
        Map::Sector s;
        for (std::size_t i = 0; i < counts.size(); ++i)
            s.units.InsertOrAssign("u" + std::to_string(i), counts[i]);
        return s;
    };
    // The limit lies between 14 units, which are too few, and 15, which are enough.
    EXPECT_FALSE(sector({7, 7}).MaySwitchOpponent());
    EXPECT_TRUE(sector({7, 8}).MaySwitchOpponent());
    EXPECT_TRUE(sector({2147483647, 1}).MaySwitchOpponent()) << "no wrap-around to a negative total";
    // Ten units at 25 money each are worth 250, and half of that is 125.
    EXPECT_EQ(sector({7, 3}).GetSectorLoot(), Ware(125));
    EXPECT_EQ(sector({}).GetSectorLoot(), Ware(0));

    engine::Json con = Fixture("con");
    con["units"]["trooper"]["costs"]["money"] = 5;
    LoadRulesAndPlayer(con);
    // Five units at 5 money are worth 25 and three are worth 15. Halves go to the even neighbour,
    // so one result is rounded down and the other up.
    EXPECT_EQ(sector({5}).GetSectorLoot(), Ware(12)) << "12.5 rounds to even";
    EXPECT_EQ(sector({3}).GetSectorLoot(), Ware(8)) << "7.5 rounds to even";
    con["units"]["trooper"]["costs"]["money"] = 2147483647;
    LoadRulesAndPlayer(con);
    // Two times 2147483647 is 4294967294, which is -2 in 32 bits, and half of that is -1. The unit
    // total above is summed without such a wrap.
    EXPECT_EQ(sector({2}).GetSectorLoot(), Ware(-1)) << "the 32-bit product wraps to -2";

    // The price comes from whichever battle unit stands first in the catalogue, not from a fixed
    // name: 2 units at 40 are worth 80, so the loot is 40.
    con["units"].erase("trooper");
    LoadRulesAndPlayer(con);
    EXPECT_EQ(sector({2}).GetSectorLoot(), Ware(40)) << "engineer, 40, is the first battle unit now";
    con["units"] = engine::Json::object();
    LoadRulesAndPlayer(con);
    // Without a battle unit there is no price to take, and the call throws instead of giving zero
    // loot.
    EXPECT_THROW((void)sector({2}).GetSectorLoot(), KeyNotFoundException);
}

TEST_F(MapTest, TransportTestsAndRunningBattles)
{
    struct Case {
        const char* status;
        bool blocked;
        bool moving;
    };
    // Only "active" and "return" count as moving, and a block stops either. The status is compared
    // with its exact case, so "Active" matches nothing.
    const Case cases[] = {{"active", false, true}, {"return", false, true}, {"active", true, false},
        {"loading", false, false}, {"unloading", false, false}, {"Active", false, false}};
    for (const Case& c : cases) {
        Map::Transport transport;
        transport.status = c.status;
        if (c.blocked)
            transport.dtBlocked = At(NOW);
        EXPECT_EQ(transport.IsMoving(), c.moving) << c.status << (c.blocked ? " blocked" : "");
        EXPECT_EQ(transport.IsBlocked(), c.blocked);
    }
    Map::Transport loading;
    loading.status = "loading";
    EXPECT_TRUE(loading.IsLoading());
    EXPECT_FALSE(loading.IsActive() || loading.IsReturn() || loading.IsUnloading());

    Map::Sector two;
    two.sectorID = 2;
    EXPECT_FALSE(two.IsBattleActive()) << "no map yet";
    // The listed battle has no end time and still counts as running. The sector below finds it by
    // its id alone, although it was built by hand and is not part of this map.
    Models::Apply({.map = Decode<Map>(engine::Json::parse(
                       R"({"version":1,"activeBattles":{"2":{"sectorID":2,"battleID":88}}})"))},
        Models::ApplyOrder::Answer);
    EXPECT_TRUE(two.IsBattleActive());
    ASSERT_NE(two.GetActiveBattle(), nullptr);
    EXPECT_EQ(two.GetActiveBattle()->battleID, 88);
    Map::Sector one;
    one.sectorID = 1;
    EXPECT_FALSE(one.IsBattleActive());
    // The lookup gives a null pointer when the map lists no battle, so callers must check before
    // reading it.
    EXPECT_EQ(one.GetActiveBattle(), nullptr);
}

TEST_F(MapTest, RegionNames)
{
    LoadRulesAndPlayer();
    // An empty map is enough, since the names come from the hub's texts under "map.region." plus
    // the id. An unknown region therefore shows the usual mark of a missing key.
    EXPECT_EQ(Map().GetRegionName(1), "Harbour");
    EXPECT_EQ(Map().GetRegionName(31), "Borderlands");
    EXPECT_EQ(Map().GetRegionName(32), "#map.region.32");
}

TEST_F(MapTest, GlobalStateReadsPricesNextWarAndHappening)
{
    auto all = Decode<All>(Fixture("all"));
    EXPECT_EQ(Entry(all->tradePrices, "schnaps"), 6.25);
    EXPECT_EQ(all->nextGroupWar, At("2030-01-05T18:00:00Z"));
    ASSERT_TRUE(all->happening.has_value());
    EXPECT_EQ(all->happening->id, 3);
    EXPECT_EQ(all->happening->dtEnd, At("2030-01-02T00:00:00Z"));

    // A date that cannot be read, such as "soon", becomes an empty optional like a null; neither
    // makes the decoding fail.
    auto none = Decode<All>(engine::Json::parse(R"({"version":2,"happening":null,"nextGroupWar":"soon"})"));
    EXPECT_FALSE(none->happening.has_value());
    EXPECT_FALSE(none->nextGroupWar.has_value());

    struct Case {
        const char* status;
        bool warmup, active, cooldown;
    };
    // The three phases exclude each other, but a status with another case, or an empty one,
    // belongs to none of them, so callers cannot assume that one holds.
    for (const Case& c : {Case{"warmup", true, false, false}, Case{"active", false, true, false},
             Case{"cooldown", false, false, true}, Case{"ACTIVE", false, false, false}, Case{"", false, false, false}}) {
        All::Happening happening;
        happening.status = c.status;
        EXPECT_EQ(happening.IsWarmup(), c.warmup) << c.status;
        EXPECT_EQ(happening.IsActive(), c.active) << c.status;
        EXPECT_EQ(happening.IsCooldown(), c.cooldown) << c.status;
    }
}

} // namespace
} // namespace vorlApp::models::test
