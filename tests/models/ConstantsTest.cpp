/*
 * Checks how the constants catalogue is decoded from JSON and how it survives its cache file.
 * Decoding fills maps that keep the order of the JSON, and the unit lists are derived from those
 * maps through fixed type tables. A fault in one member or entry costs that part and the rest is
 * still read, whereas an unreadable version or a body that is an array gives version -1.
 * SaveToFile writes the catalogue to a file whose name holds a version, and TryReadFromFile
 * decodes it again, or gives an empty catalogue when that fails.
 */
#include "ConstantsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/codec/Iso8601.h"
#include "engine/platform/Files.h"
#include "support/CapturedLog.h"

namespace vorlApp::models::test {
namespace {

using Json = engine::Json;
using Log = testing_support::CapturedLog;

// Keeps order and duplicates, so that comparing the result checks both.
std::vector<std::string> UnitTypes(const std::vector<Constants::Unit>& units)
{
    std::vector<std::string> types;
    for (const auto& unit : units)
        types.push_back(unit.type);
    return types;
}

// Walks the map in its own order, without sorting, so comparing the result checks the order as
// well as the set of keys.
template<class K, class V>
std::vector<K> Keys(const engine::OrderedMap<K, V>& map)
{
    std::vector<K> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

using ConstantsTest = FixtureWorldTest;

TEST_F(ConstantsTest, DecodesTheFixtureCatalogueInTheServersKeyOrder)
{
    const auto con = Models::con();
    ASSERT_TRUE(con);
    EXPECT_EQ(con->version, 1);
    EXPECT_EQ(con->game.gameID, 7);
    EXPECT_EQ(con->game.revengeSeconds, 86400);
    EXPECT_EQ(con->game.storeUrl(), "https://store.example.invalid/ios") << "any platform but Android";

    EXPECT_EQ(Keys(con->units), (std::vector<std::string>{"trooper", "engineer", "support", "assault", "recon",
                                    "specops", "trooper2", "gunner", "support2", "assault2", "sniper", "response"}));
    const auto& trooper = *con->units.Find("trooper");
    EXPECT_EQ(trooper.clazz, "battle");
    EXPECT_EQ(trooper.mainLevel, 1);
    EXPECT_EQ(Keys(trooper.power),
        (std::vector<std::string>{"trooper2", "gunner", "support2", "assault2", "sniper", "response"}));
    EXPECT_EQ(trooper.costs, types::Ware(25));

    // The JSON has these keys as strings; they are read as numbers and keep the order of the JSON,
    // so 10 follows 9 and not 1.
    EXPECT_EQ(Keys(con->avatarItems), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    const auto& xmas = *con->avatarItems.Find(12);
    EXPECT_EQ(xmas.dtStart, engine::ParseIso8601("2025-12-01T00:00:00Z"));
    EXPECT_EQ(xmas.dtEnd, engine::ParseIso8601("2025-12-26T23:59:59Z"));
    EXPECT_FALSE(con->avatarItems.Find(5)->dtStart) << "null is no bound";
    EXPECT_EQ(*con->townMapLoot.Find(2)->Find("beer"), 15);
    EXPECT_EQ(con->quests.Find(10)->reward.amount, 500.0f);
    EXPECT_EQ(con->challengeUnits.at(1), (std::vector<int>{8, 2, 0, 0, 0, 0}));
    EXPECT_EQ(*con->challengeAwards.at(1).Find("coin"), 2);
    EXPECT_EQ(con->battlePositions.at(0).effectValue, 1.2);
    ASSERT_EQ(con->paymentItems.size(), 3u);
    EXPECT_EQ(con->paymentItems[1].productID, "coins.large");
    EXPECT_EQ(con->paymentItems[2].productID, "coins.collection");
}

TEST_F(ConstantsTest, OrdersBattleAndDefenseUnitsByTheFixedTables)
{
    const auto con = Models::con();
    EXPECT_EQ(UnitTypes(con->battleUnits()),
        (std::vector<std::string>{"trooper", "engineer", "support", "assault", "recon", "specops"}));
    EXPECT_EQ(UnitTypes(con->defenseUnits()),
        (std::vector<std::string>{"trooper2", "gunner", "support2", "assault2", "sniper", "response"}));
    // The two tables pair up by position: engineer and gunner both stand second.
    EXPECT_EQ(*Constants::battleUnit2defenseUnit().Find("engineer"), "gunner");
    EXPECT_EQ(*Constants::defenseUnit2battleUnit().Find("gunner"), "engineer");
    EXPECT_EQ(Keys(Constants::defenseUnit2battleUnit()),
        (std::vector<std::string>{"trooper2", "gunner", "support2", "assault2", "sniper", "response"}));

    // The lists follow each unit's own type, in the catalogue's order, not the map keys.
    const auto shuffled = Decode<Constants>(Json::parse(R"({"version": 2, "units": {
        "b": {"type": "specops"}, "a": {"type": "trooper"}, "x": {"type": "spy"},
        "c": {"type": "trooper", "health": 7}, "d": {"type": "gunner"}}})"));
    // The type table gives the order: trooper comes before specops although b comes first in the
    // JSON. Both troopers are kept, a before c, which is why index 1 has the health 7. The type
    // spy is in neither table and drops out of both lists.
    EXPECT_EQ(UnitTypes(shuffled->battleUnits()), (std::vector<std::string>{"trooper", "trooper", "specops"}));
    EXPECT_EQ(shuffled->battleUnits()[1].health, 7);
    EXPECT_EQ(UnitTypes(shuffled->defenseUnits()), (std::vector<std::string>{"gunner"}));

    EXPECT_TRUE(Decode<Constants>(Json::parse(R"({"version": 2})"))->battleUnits().empty())
        << "a catalogue without units has none";
}

TEST_F(ConstantsTest, UnreadableMembersAndEntriesAreLoggedAndReadAsAbsent)
{
    struct Case {
        const char* json;
        int version;
        std::size_t units;
        std::size_t achievements;
        std::size_t paymentItems;
        const char* warning;
    };
    // A fault costs the smallest part around it. Of the units a, b and c, the entries b and c are
    // no objects, so one unit stays and one warning counts both; the key "one" is dropped because
    // achievement ids are integers. A wrong member inside an entry, such as mainLevel "high",
    // keeps the entry and logs nothing. A version of "3" in quotes is not converted and leaves -1.
    const Case cases[] = {
        {R"({"version":3,"units":{"trooper":{"type":"trooper"}},"achievements":{"7":{}}})", 3, 1, 1, 0, nullptr},
        {R"({"version":3,"units":"trooper"})", 3, 0, 0, 0, R"(con: "units" is not an object; read as none)"},
        {R"({"version":3,"units":{"a":{"type":"trooper"},"b":5,"c":[]}})", 3, 1, 0, 0,
            R"(con: 2 entries of "units" do not convert and are left out)"},
        {R"({"version":3,"achievements":{"one":{},"2":{}}})", 3, 0, 1, 0,
            R"(con: 1 entries of "achievements" do not convert and are left out)"},
        {R"({"version":3,"paymentItems":[{"productID":"a"},7,{"productID":"b"}]})", 3, 0, 0, 2,
            R"(con: 1 entries of "paymentItems" do not convert and are left out)"},
        {R"({"version":3,"game":[1]})", 3, 0, 0, 0, R"(con: "game" does not convert; read as none)"},
        {R"({"version":3,"units":{"a":{"type":"trooper","mainLevel":"high","power":{"gunner":"x"}}}})", 3, 1, 0, 0,
            nullptr},
        {R"({"version":"3","units":{}})", -1, 0, 0, 0, R"(con: "version" is not a 32-bit integer)"},
        {R"([{"version":3}])", -1, 0, 0, 0, "con: the snapshot is a JSON array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Log log;
        const auto con = Decode<Constants>(Json::parse(c.json));
        EXPECT_EQ(con->version, c.version);
        EXPECT_EQ(con->units.size(), c.units);
        EXPECT_EQ(con->achievements.size(), c.achievements);
        EXPECT_EQ(con->paymentItems.size(), c.paymentItems);
        if (c.warning) {
            ASSERT_EQ(log.lines.size(), 1u);
            // rfind from position 0 tests for a prefix, so the log line may go on after the
            // expected words. The ASSERT before it guards the index.
            EXPECT_EQ(log.lines[0].second.rfind(c.warning, 0), 0u) << log.lines[0].second;
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
    }
    // Index 6 is the case with mainLevel "high"; a case inserted before it shifts this number.
    const auto lenient = Decode<Constants>(Json::parse(cases[6].json));
    EXPECT_EQ(lenient->units.Find("a")->mainLevel, 0) << "a member of the wrong kind keeps its default";
    EXPECT_TRUE(lenient->units.Find("a")->power.empty());
    EXPECT_EQ(Decode<Constants>(Json::parse("{}"))->game.gameID, Constants::Game::DEFAULT_GAME_ID);
}

TEST_F(ConstantsTest, CacheFileHoldsTheWholeCatalogueAndReplacesEveryOlderOne)
{
    const auto folder = _data.Path() / "data";
    // EnsureDirectory and WriteFileAtomic give a value that is false on success, hence
    // ASSERT_FALSE.
    ASSERT_FALSE(engine::EnsureDirectory(folder, 0700, engine::ExistingFolder::Tighten));
    // Saving clears files by the start of their name: constants-backup.data has no version and
    // goes too, while the i18n file belongs to another model and stays.
    for (const char* old : {"constants-0.0.9.data", "constants-backup.data", "i18n_en-0.1.0.data"})
        ASSERT_FALSE(engine::WriteFileAtomic(folder / old, "{}", 0600));

    EXPECT_EQ(Constants::FileName(), "constants-0.1.0.data");
    ASSERT_TRUE(Models::con()->SaveToFile());

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().filename().string());
    // A directory_iterator has no specified order, so the names are sorted before comparing.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"constants-0.1.0.data", "i18n_en-0.1.0.data"}));

    const Json written = Json::parse(*engine::ReadFile(folder / Constants::FileName()));
    EXPECT_EQ(written.at("type"), 32);
    EXPECT_EQ(written.at("avatarItems").at("12").at("dtEnd"), "2025-12-26T23:59:59.000Z");
    EXPECT_TRUE(written.at("avatarItems").at("5").at("dtEnd").is_null());

    const auto read = Constants::TryReadFromFile();
    EXPECT_EQ(read->version, 1);
    // Both are turned into JSON so that the comparison covers each member that is written.
    EXPECT_EQ(Json(*read), Json(*Models::con())) << "nothing is lost on the way through the file";
    EXPECT_EQ(UnitTypes(read->battleUnits()), UnitTypes(Models::con()->battleUnits()));

    // Every member of the fixture survives, in the server's order; only the dates change their form.
    Json fixture = ReadFixture("con.json");
    fixture["avatarItems"]["12"]["dtStart"] = "2025-12-01T00:00:00.000Z";
    fixture["avatarItems"]["12"]["dtEnd"] = "2025-12-26T23:59:59.000Z";
    fixture["avatarItems"]["13"]["dtStart"] = "2025-10-15T00:00:00.000Z";
    // The file has a "type" member that the server's JSON lacks, so it is taken out of a copy
    // before comparing.
    Json withoutType = written;
    withoutType.erase("type");
    EXPECT_EQ(withoutType, fixture);
}

TEST_F(ConstantsTest, MissingOrBrokenCacheFileGivesAnEmptyCatalogue)
{
    Log log;
    // The result is an object even without a file, so callers read version -1 and not a null
    // pointer.
    EXPECT_EQ(Constants::TryReadFromFile()->version, -1);
    EXPECT_TRUE(log.lines.empty()) << "a missing file is no fault";

    const auto folder = _data.Path() / "data";
    ASSERT_FALSE(engine::EnsureDirectory(folder, 0700, engine::ExistingFolder::Tighten));
    for (const char* content : {"{\"version\": 5, \"units\": ", "[1,2]", ""}) {
        SCOPED_TRACE(content);
        ASSERT_FALSE(engine::WriteFileAtomic(folder / Constants::FileName(), content, 0600));
        EXPECT_EQ(Constants::TryReadFromFile()->version, -1);
    }
    EXPECT_EQ(log.lines.size(), 2u) << "the broken text and the array are logged, the empty file is not";
}

} // namespace
} // namespace vorlApp::models::test
