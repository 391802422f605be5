/*
 * Checks how a Town is read from JSON and what it then works out from its buildings, units, jobs
 * and wares. Each test either decodes a fixture, sometimes with a few values changed first, or
 * fills a Town by hand, then compares results with numbers that can be worked out from the input.
 * Decoding alone leaves a town detached. Tests of answers that depend on the current town, the
 * rules or the player first put those into the shared models through LoadTown and
 * LoadRulesAndPlayer.
 */
#include "EconomyTest.h"

#include "base/Errors.h"
#include "models/Town.h"

#include <cmath>

namespace vorlApp::models::test {
namespace {

using types::Ware;

// Adds two helpers to the economy fixture. LoadTown both decodes and applies a town, so use plain
// Decode where a test must not change the current town.
class TownTest : public EconomyTest {
protected:
    // The fixture town, made current.
    std::shared_ptr<Town> LoadTown(engine::Json json = Fixture("town"))
    {
        auto town = Decode<Town>(json);
        Models::Apply({.town = town}, Models::ApplyOrder::Answer);
        return town;
    }

    // Builds one entry for the town's "next" object. "total" always equals num and "completed" is
    // always 1, so a different completed count after decoding must have been calculated.
    static engine::Json Job(int id, const char* clazz, const char* type, int num, const char* start, const char* end)
    {
        return {{"nextID", id}, {"clazz", clazz}, {"type", type}, {"num", num}, {"total", num},
            {"dtStart", start}, {"dtEnd", end}, {"completed", 1}};
    }
};

TEST_F(TownTest, ReadsTheFixtureTownKeepingTheServersOrderIntegerKeysAndDates)
{
    auto town = Decode<Town>(Fixture("town"));
    EXPECT_EQ(town->version, 1);
    EXPECT_EQ(town->townID, 501);
    std::vector<std::string> order;
    for (const auto& [type, building] : town->buildings)
        order.push_back(type);
    // The expected list is not alphabetical, so a container that sorted its keys would fail here.
    EXPECT_EQ(order, (std::vector<std::string>{"main", "barracks", "defense", "gym", "wall", "energy", "lawyer", "moneyDepot",
                         "schnaps", "beer", "pizza", "butcher", "whisky", "whiskyProduction", "whiskyDepot", "whiskyTransport",
                         "bubbly", "bubblyProduction", "bubblyDepot", "bubblyTransport", "schnapsProduction", "schnapsDepot",
                         "schnapsTransport", "beerProduction", "beerDepot", "beerTransport"}));
    const Town::Building& schnaps = Entry(town->buildings, "schnaps");
    EXPECT_EQ(schnaps.upgradeCosts, Ware(300, 0, 0, 20, 0));
    EXPECT_EQ(Entry(schnaps.buildingRequirements, "main"), 2);
    EXPECT_EQ(Entry(town->units, "gunner"), 3);
    // The JSON key is the string "9001"; it has to arrive as an integer key.
    ASSERT_TRUE(Has(town->next, 9001));
    const Town::NextEntry& job = Entry(town->next, 9001);
    EXPECT_EQ(job.clazz, "building");
    EXPECT_EQ(job.dtStart, At("2025-06-01T12:00:00Z"));
    EXPECT_EQ(job.dtEnd, At("2030-01-01T00:00:00Z"));
    EXPECT_EQ(job.completed, 0);
    EXPECT_EQ(town->wares, Ware(2400, 0, 0, 35, 10));
    EXPECT_EQ(town->maxWares, Ware(5000, 0, 0, 100, 100));
    EXPECT_EQ(Entry(town->maxProduction, "money"), 100.0);
    EXPECT_EQ(Entry(town->training, "trooper"), Town::UnitTraining(1, 0, 0));
    EXPECT_EQ(Entry(town->recruitableUnits, "battle"), 20);
}

TEST_F(TownTest, UnreadableValuesAreLeftOutWithOneWarning)
{
    // The capture has to exist before Decode runs, or the warning would be missed.
    CapturedLog log;
    // Six values are unusable: the string townID, the building given as 5, the fractional gym
    // level, the unit count "many", the job key "first" and the number among the boosters. A bad
    // field costs only itself, so gym survives with level 0 and its effect of 2, while a bad map
    // or list entry is dropped whole.
    auto town = Decode<Town>(engine::Json::parse(R"({
        "version": 2, "townID": "501",
        "buildings": {"main": 5, "gym": {"type": "gym", "level": 1.5, "primaryEffect": 2}},
        "units": {"trooper": 4, "gunner": "many"},
        "next": {"first": {"nextID": 1}, "7": {"nextID": 7, "clazz": "building"}},
        "defenseBoosters": ["a", 3, "b"]
    })"));
    EXPECT_EQ(town->version, 2);
    EXPECT_EQ(town->townID, 0);
    EXPECT_EQ(town->buildings.size(), 1u);
    EXPECT_EQ(Entry(town->buildings, "gym").level, 0);
    EXPECT_EQ(Entry(town->buildings, "gym").primaryEffect, 2.0f);
    EXPECT_EQ(town->units.size(), 1u);
    EXPECT_EQ(town->next.size(), 1u);
    EXPECT_TRUE(Has(town->next, 7));
    EXPECT_EQ(town->defenseBoosters, (std::vector<std::string>{"a", "b"}));
    // Asserted rather than expected, because the next line indexes the first captured line.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].second.find("town: 6 values"), std::string::npos) << log.lines[0].second;

    // A body that is not an object still yields a town, recognisable by version -1, instead of a
    // null pointer or an exception.
    for (const char* body : {"[]", "\"town\"", "null"}) {
        EXPECT_EQ(Decode<Town>(engine::Json::parse(body))->version, -1) << body;
    }
}

TEST_F(TownTest, UnitsRightNowFollowTheRunningBattleRecruitment)
{
    Town town;
    town.units.InsertOrAssign("trooper", 10);
    EXPECT_EQ(town.GetUnits(), town.units) << "no recruitment";

    Town::NextEntry job;
    job.nextID = 4;
    job.clazz = "unitBattle";
    job.type = "trooper";
    job.total = 5;
    job.completed = 2;
    town.next.InsertOrAssign(4, job);
    // The whole batch is taken off and the finished part added back: 10 - 5 + 2 = 7.
    EXPECT_EQ(Entry(town.GetUnits(), "trooper"), 7);
    EXPECT_EQ(Entry(town.units, "trooper"), 10) << "units itself stays";

    // Find gives access to the stored entry, so this changes the job in place. The town holds no
    // engineers, which counts as 0, and the result may go negative: 0 - 5 + 2 = -3.
    town.next.Find(4)->type = "engineer";
    Town::Counts counts = town.GetUnits();
    EXPECT_EQ(Entry(counts, "engineer"), -3);
    EXPECT_EQ(Entry(counts, "trooper"), 10);
}

TEST_F(TownTest, ReadingABattleRecruitmentCountsItsUnitsFromTheServerClock)
{
    // One unit takes 100 s / 10 = 10 s, so 35 s finish 3.5 units, cut down to 3. That leaves 7 to
    // come.
    engine::Json json = Fixture("town");
    // Ten units over 100 s, started 35 s ago; the server's "completed" is replaced.
    json["next"]["9002"] = Job(9002, "unitBattle", "trooper", 10, "2026-01-01T11:59:25Z", "2026-01-01T12:01:05Z");
    json["next"]["9003"] = Job(9003, "unitDefense", "gunner", 10, "2026-01-01T11:59:25Z", "2026-01-01T12:01:05Z");
    auto town = Decode<Town>(json);
    EXPECT_EQ(Entry(town->next, 9002).completed, 3);
    EXPECT_EQ(Entry(town->next, 9003).completed, 1) << "other jobs keep what the server sent";
    EXPECT_EQ(Entry(town->next, 9002).GetNumLeft(), 7);
    EXPECT_EQ(Entry(town->GetUnits(), "trooper"), 12 + 3 - 10);

    // Pointers are compared, so the lookup must return the entry inside town->next and not a copy.
    EXPECT_EQ(town->GetNext("unitBattle"), &Entry(town->next, 9002));
    EXPECT_EQ(town->GetNext("building"), &Entry(town->next, 9001)) << "the first in the server's order";
    EXPECT_EQ(town->GetNext("nothing"), nullptr);
    EXPECT_EQ(town->GetNextBuilding("pizza"), &Entry(town->next, 9001));
    EXPECT_EQ(town->GetNextBuilding("trooper"), nullptr) << "only building jobs";
    EXPECT_EQ(town->GetNextBuildingCount(), 1);
}

TEST_F(TownTest, JobCoinsChargeOnlyWhenNoParallelSlotIsFree)
{
    struct Case {
        int buildingJobs;
        bool jobExtra;
        int coins;
    };
    // One building job is free, or two with jobExtra; once those slots are taken, another costs 20
    // coins.
    const Case cases[] = {{0, false, 0}, {1, true, 0}, {1, false, 20}, {2, true, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buildingJobs << " jobs, jobExtra " << c.jobExtra);
        engine::Json user = Fixture("user");
        if (c.jobExtra)
            user["premiumItems"]["jobExtra"] = false; // owning it counts, whatever its value
        LoadRulesAndPlayer(Fixture("con"), user);
        engine::Json json = Fixture("town");
        // The fixture town already has a building job, which would add one to every case.
        json["next"] = engine::Json::object();
        for (int i = 0; i < c.buildingJobs; ++i)
            json["next"][std::to_string(i + 1)] = Job(i + 1, "building", "main", 1, "2026-01-01T00:00:00Z", "2026-01-02T00:00:00Z");
        // A recruitment runs in every case and must not take up a building slot; otherwise the
        // first case would cost 20.
        json["next"]["50"] = Job(50, "unitDefense", "gunner", 1, "2026-01-01T00:00:00Z", "2026-01-02T00:00:00Z");
        EXPECT_EQ(Decode<Town>(json)->GetJobCoins(), c.coins);
    }
}

TEST_F(TownTest, EnergyLevelIsProducedOverConsumedUpToOne)
{
    EXPECT_EQ(Decode<Town>(Fixture("town"))->GetEnergyLevel(), 1.0f) << "30 produced, 28 consumed";
    struct Case {
        std::vector<int> energies;
        float level;
    };
    // Positive energies are summed as production and negative ones as consumption: 30 / (25 + 15)
    // = 0.75. With nothing consumed the level is 1, which also avoids dividing by zero.
    const Case cases[] = {{{0, 5, 0}, 1.0f}, {{}, 1.0f}, {{30, -25, -15}, 0.75f}, {{0, -4}, 0.0f}};
    for (const Case& c : cases) {
        Town town;
        for (std::size_t i = 0; i < c.energies.size(); ++i) {
            Town::Building building;
            building.energy = c.energies[i];
            town.buildings.InsertOrAssign("b" + std::to_string(i), building);
        }
        EXPECT_EQ(town.GetEnergyLevel(), c.level);
    }
}

TEST_F(TownTest, StorageAndWareChecks)
{
    LoadRulesAndPlayer();
    auto town = LoadTown();
    EXPECT_FALSE(town->IsStorageFull("money"));
    EXPECT_TRUE(town->IsStorageFull("whisky")) << "0 of 0";
    EXPECT_THROW((void)town->IsStorageFull("gold"), ArgumentException);
    EXPECT_TRUE(town->HasSufficientWaresToUpgrade(Entry(town->buildings, "schnaps"))) << "300 money, 20 of 35 schnaps";
    EXPECT_FALSE(town->HasSufficientWaresToUpgrade(Entry(town->buildings, "beer"))) << "20 beer, 10 in stock";
    // Exactly the stock is enough; one more money is not.
    EXPECT_TRUE(town->HasSufficientWares(Ware(2400, 0, 0, 35, 10)));
    EXPECT_FALSE(town->HasSufficientWares(Ware(2401)));
}

TEST_F(TownTest, MayUpgradeNeedsRoomToGrowMetRequirementsAndNoRunningJob)
{
    LoadRulesAndPlayer();
    auto town = LoadTown();
    EXPECT_TRUE(town->MayUpgrade(Entry(town->buildings, "main")));
    EXPECT_TRUE(town->MayUpgrade(Entry(town->buildings, "schnaps"))) << "needs main 2, has 3";
    EXPECT_FALSE(town->MayUpgrade(Entry(town->buildings, "gym"))) << "needs main 4";
    EXPECT_FALSE(town->MayUpgrade(Entry(town->buildings, "pizza"))) << "its own upgrade runs";
    EXPECT_EQ(Entry(town->buildings, "pizza").GetNext(), &Entry(town->next, 9001));

    // Changes are made to copies, so the town's own buildings stay as loaded for the later checks.
    Town::Building top = Entry(town->buildings, "main");
    top.level = 20;
    EXPECT_FALSE(town->MayUpgrade(top)) << "at the catalogue's maxLevel";

    // A requirement naming a building the town lacks throws instead of counting as unmet.
    Town::Building needsUnknown = Entry(town->buildings, "main");
    needsUnknown.buildingRequirements.InsertOrAssign("castle", 1);
    EXPECT_THROW((void)town->MayUpgrade(needsUnknown), KeyNotFoundException);
    Town::Building notInCatalogue = Entry(town->buildings, "main");
    notInCatalogue.type = "castle";
    EXPECT_THROW((void)town->MayUpgrade(notInCatalogue), KeyNotFoundException);
}

TEST_F(TownTest, TrainingPointsRoundTheGymsEffectHalvesToEven)
{
    // Has to come before LoadTown, since the total is taken from the current town and not from the
    // object asked. Asking whether points are spent works without one.
    Town empty;
    EXPECT_FALSE(empty.HasTrainingPointsSpent());
    EXPECT_THROW((void)empty.trainingPointsTotal(), InvalidOperationException) << "no current town";

    auto town = LoadTown();
    EXPECT_EQ(town->trainingPointsTotal(), 3);
    EXPECT_EQ(town->trainingPointsSpent(), 1);
    EXPECT_EQ(town->trainingPointsFree(), 2);
    EXPECT_TRUE(town->HasTrainingPointsSpent());

    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. An effect too large for an
    // int is held at the largest int.
    for (auto [effect, points] : {std::pair{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {2.49f, 2}, {1e30f, 2147483647}}) {
        engine::Json json = Fixture("town");
        json["buildings"]["gym"]["primaryEffect"] = effect;
        LoadTown(json);
        EXPECT_EQ(town->trainingPointsTotal(), points) << effect << ": the current town's gym counts";
    }

    // Here a current town exists but has no gym, which raises a different exception from having no
    // current town.
    auto noGym = std::make_shared<Town>();
    noGym->version = 1;
    Models::Apply({.town = noGym}, Models::ApplyOrder::Answer);
    EXPECT_THROW((void)noGym->trainingPointsTotal(), KeyNotFoundException);
}

TEST_F(TownTest, BuildingTextsAndCompletionCoins)
{
    LoadRulesAndPlayer();
    auto town = LoadTown();
    EXPECT_EQ(Entry(town->buildings, "main").GetName(), "Headquarters");
    EXPECT_EQ(Entry(town->buildings, "main").GetDescription(), "The heart of your town.");
    EXPECT_EQ(Entry(town->buildings, "barracks").GetDescription(), "Recruits your attack units.");
    Town::Building unnamed = Entry(town->buildings, "barracks");
    unnamed.type = "tower";
    EXPECT_EQ(unnamed.GetDescription(), "#building.tower.info") << "a text the table lacks";
    EXPECT_EQ(Entry(town->buildings, "gym").GetPrimaryEffect(), "3 training points");
    EXPECT_EQ(Entry(town->buildings, "pizza").GetPrimaryEffectGain(), "+30 per hour");
    // Changing only the type keeps the depot's effect of 5000 but words it as a pizza building's,
    // showing that the type picks the text.
    Town::Building moneyDepot = Entry(town->buildings, "moneyDepot");
    moneyDepot.type = "pizza";
    EXPECT_EQ(moneyDepot.GetPrimaryEffect(), "5,000 per hour") << "N0 groups";

    Town::NextEntry job = Entry(town->next, 9001);
    // End times are set relative to the test clock, so the price does not depend on the fixture's
    // dates. A job already past its end costs 0, never a negative amount.
    job.dtEnd = At(NOW) + std::chrono::seconds(301);
    EXPECT_EQ(job.GetCompletionCoins(), 2);
    job.dtEnd = At(NOW) - std::chrono::seconds(10);
    EXPECT_EQ(job.GetCompletionCoins(), 0);
}

} // namespace
} // namespace vorlApp::models::test
