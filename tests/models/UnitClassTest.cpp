/*
 * Checks how the battle and defense unit classes are found by class name or building type, and how
 * their counts and first unit follow the current models. The two classes are shared objects, so
 * lookups are compared by address, while the numbers come from the Town and Constants in force at
 * the call. A test edits the fixture JSON through Replace and then asks the same objects again,
 * which shows that they answer from the new data.
 */
#include "models/UnitClass.h"

#include "ConstantsFixture.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/Errors.h"
#include "engine/codec/Iso8601.h"

namespace vorlApp::models::test {
namespace {

using Json = engine::Json;

using UnitClassTest = FixtureWorldTest;

TEST_F(UnitClassTest, NamesAndBuildingsGiveTheTwoClasses)
{
    EXPECT_EQ(&UnitClass::FromString("battle"), &UnitClass::BATTLE);
    EXPECT_EQ(&UnitClass::FromString("defense"), &UnitClass::DEFENSE);
    EXPECT_EQ(&UnitClass::FromBuildingType("barracks"), &UnitClass::BATTLE);
    EXPECT_EQ(&UnitClass::FromBuildingType("defense"), &UnitClass::DEFENSE);
    EXPECT_EQ(UnitClass::BATTLE.ToString(), "battle");
    EXPECT_EQ(UnitClass::DEFENSE.GetTitle(), "Defense");

    // A building type and a wrongly cased name are both refused: the lookup is exact, and the
    // message repeats the rejected text, as in "name = Battle". ADD_FAILURE reports a missing
    // exception without ending the loop.
    for (const char* bad : {"barracks", "Battle", ""}) {
        try {
            UnitClass::FromString(bad);
            ADD_FAILURE() << bad;
        } catch (const ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("name = ") + bad);
        }
    }
    EXPECT_THROW(UnitClass::FromBuildingType("battle"), ArgumentException);
}

TEST_F(UnitClassTest, CountsTheTownsUnitsByClass)
{
    EXPECT_EQ(UnitClass::BATTLE.GetUnitCount(), 16);
    EXPECT_EQ(UnitClass::DEFENSE.GetUnitCount(), 13);
    EXPECT_EQ(UnitClass::BATTLE.GetRecruitableUnitCount(), 20);
    EXPECT_EQ(UnitClass::DEFENSE.GetRecruitableUnitCount(), 15);
    EXPECT_EQ(UnitClass::BATTLE.GetNextUnitCount(), 0) << "the building job is no recruitment";
    EXPECT_EQ(UnitClass::BATTLE.GetNext(), nullptr);
    // Units present, recruitable and in recruitment add up: 16 + 20 + 0 = 36.
    EXPECT_EQ(UnitClass::BATTLE.GetMaxUnitCount(), 36);

    // A battle recruitment counts its completed units from the server clock: 3 of 10 after 30 of
    // 100 seconds, none yet of the one that starts now; the defense one keeps the server's count.
    const engine::DateTime now = _clock->UtcNow();
    // The lambda copies one reading of the clock, so every date below is an offset from the same
    // instant.
    auto at = [now](int seconds) { return engine::FormatIso8601(now + std::chrono::seconds(seconds)); };
    Replace<Town>("town.json", [&](Json& town) {
        town["next"]["9002"] = {{"nextID", 9002}, {"clazz", "unitBattle"}, {"type", "engineer"}, {"num", 10},
            {"dtStart", at(-30)}, {"dtEnd", at(70)}};
        town["next"]["9003"] = {{"nextID", 9003}, {"clazz", "unitBattle"}, {"type", "trooper"}, {"num", 5},
            {"dtStart", at(0)}, {"dtEnd", at(100)}};
        town["next"]["9004"] = {{"nextID", 9004}, {"clazz", "unitDefense"}, {"type", "gunner"}, {"num", 4}};
    });
    // 10 - 3 = 7 still to come from the engineers, plus all 5 troopers, gives 12.
    EXPECT_EQ(UnitClass::BATTLE.GetNextUnitCount(), 12);
    ASSERT_NE(UnitClass::BATTLE.GetNext(), nullptr);
    EXPECT_EQ(UnitClass::BATTLE.GetNext()->nextID, 9002) << "the first recruitment of the class";
    ASSERT_NE(UnitClass::DEFENSE.GetNext(), nullptr);
    EXPECT_EQ(UnitClass::DEFENSE.GetNext()->nextID, 9004);
    EXPECT_EQ(UnitClass::DEFENSE.GetNextUnitCount(), 4);
    EXPECT_EQ(UnitClass::DEFENSE.GetMaxUnitCount(), 13 + 15 + 4);
}

TEST_F(UnitClassTest, BrokenTownDataFailsOrStaysInRange)
{
    Replace<Town>("town.json", [](Json& town) {
        // The sum would pass the int range by 5, so the expected count stays at the maximum
        // instead of wrapping to a negative number.
        town["units"] = {{"trooper", std::numeric_limits<int>::max()}, {"engineer", 5}};
        town["recruitableUnits"].erase("defense");
    });
    EXPECT_EQ(UnitClass::BATTLE.GetUnitCount(), std::numeric_limits<int>::max());
    EXPECT_THROW(UnitClass::DEFENSE.GetRecruitableUnitCount(), KeyNotFoundException);

    Replace<Town>("town.json", [](Json& town) { town["units"]["spy"] = 1; });
    EXPECT_THROW(UnitClass::DEFENSE.GetUnitCount(), KeyNotFoundException) << "a unit type the rules lack";
}

// With "trooper" gone and "trooper2" in the defense class, the first battle unit becomes
// "engineer". An empty catalogue has no first unit to return, so the call throws rather than
// handing out a reference to nothing.
TEST_F(UnitClassTest, FirstUnitComesFromTheCurrentCatalogue)
{
    EXPECT_EQ(UnitClass::BATTLE.GetFirstUnit().type, "trooper");
    EXPECT_EQ(UnitClass::DEFENSE.GetFirstUnit().type, "trooper2");

    Replace<Constants>("con.json", [](Json& con) {
        con["version"] = 2;
        con["units"].erase("trooper");
        con["units"]["trooper2"]["clazz"] = "defense";
    });
    EXPECT_EQ(UnitClass::BATTLE.GetFirstUnit().type, "engineer") << "nothing is kept from the catalogue before";

    Replace<Constants>("con.json", [](Json& con) {
        con["version"] = 3;
        con["units"] = Json::object();
    });
    EXPECT_THROW(UnitClass::BATTLE.GetFirstUnit(), KeyNotFoundException);
}

} // namespace
} // namespace vorlApp::models::test
