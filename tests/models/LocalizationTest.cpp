/*
 * Checks text lookup with named placeholders, lenient decoding of a text table, and the table's
 * place in the hub's version rule and announcement order. The fixture applies a small table of
 * version 1 before each test. The static lookups read whichever table the hub holds at that
 * moment, so applying another one or resetting the hub changes their results at once. Tests that
 * expect log output, or none, capture it in a local log.
 */
#include "ConstantsFixture.h"

#include <gtest/gtest.h>

#include "support/CapturedLog.h"

namespace vorlApp::models::test {
namespace {

using Types = Models::Types;
using Log = testing_support::CapturedLog;

std::shared_ptr<Localization> Table(int version, Localization::Texts texts)
{
    return std::make_shared<Localization>(std::move(texts), version);
}

class LocalizationTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // Version 1 leaves room for the tests to replace the table with a higher version.
        Models::Apply({.i18n = Table(1,
                           {
                               {"level", "Level &&level&& of &&max&&"},
                               {"twice", "&&n&& and &&n&&"},
                               {"chain", "&&a&&"},
                               {"plain", "no placeholders"},
                               {"mark", "&&Name&&"},
                           })},
            Models::ApplyOrder::Answer);
    }
    void TearDown() override
    {
        // Runs even after a failed assertion, so the German culture set by one test cannot change
        // how later tests format numbers.
        engine::Culture::SetCurrent(engine::Culture::Get("en-US"));
        HubTest::TearDown();
    }
};

TEST_F(LocalizationTest, LooksUpTheHubsCurrentTable)
{
    EXPECT_EQ(Localization::Get("plain"), "no placeholders");
    // For a missing key, Get returns the key behind a "#", fit for display, while TryGet returns
    // an empty optional so that the caller can choose a fallback.
    EXPECT_EQ(Localization::Get("nope"), "#nope");
    EXPECT_EQ(Localization::TryGet("nope"), std::nullopt);

    Models::Apply({.i18n = Table(2, {{"plain", "replaced"}})}, Models::ApplyOrder::Answer);
    EXPECT_EQ(Localization::Get("plain"), "replaced");
    EXPECT_EQ(Localization::Get("level"), "#level") << "one language, no merge with the table before";

    Models::ResetForTests();
    EXPECT_EQ(Localization::Get("plain"), "#plain") << "no table: every key is missing";
    EXPECT_EQ(Localization::Get("plain", {"n", 1}), "#plain");
}

TEST_F(LocalizationTest, FillsNamedPlaceholders)
{
    Log log;
    // Arguments alternate between a placeholder name and its value.
    EXPECT_EQ(Localization::Get("level", {"level", 3, "max", 10}), "Level 3 of 10");
    EXPECT_EQ(Localization::Get("twice", {"n", "x"}), "x and x");
    // Pairs are applied one after the other to the growing text: "&&a&&" becomes "&&b&&", and the
    // pair for b turns that into "filled". With the pairs swapped, b would find nothing to replace
    // and "&&b&&" would remain.
    EXPECT_EQ(Localization::Get("chain", {"a", "&&b&&", "b", "filled"}), "filled") << "later pairs see earlier values";
    EXPECT_EQ(Localization::Get("twice", {"n", "&&n&&"}), "&&n&& and &&n&&") << "a pair does not rescan its own value";
    EXPECT_EQ(Localization::Get("level", {"level", 3}), "Level 3 of &&max&&");
    EXPECT_EQ(Localization::Get("plain", {"unused", 1}), "no placeholders");
    EXPECT_EQ(Localization::Get("mark", {"name", "x"}), "&&Name&&") << "names are compared exactly";
    EXPECT_EQ(Localization::Get("twice", {"n", true}), "True and True");
    EXPECT_EQ(Localization::Get("twice", {"n", -7LL}), "-7 and -7");

    engine::Culture::SetCurrent(engine::Culture::Get("de-DE"));
    // Numbers are formatted in the current culture, hence the decimal comma.
    EXPECT_EQ(Localization::Get("twice", {"n", 2.5}), "2,5 and 2,5");
    // Unfilled placeholders and unused arguments are tolerated without a log line; only a
    // malformed list counts as an error.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalizationTest, MalformedArgumentListsAreLoggedAndMarked)
{
    Log log;
    // Three faults are covered: an odd count, a null value and a name that is not a string. The
    // "#ERROR#" mark keeps them apart from a missing key's plain "#", and TryGet returns the
    // marked text too instead of an empty optional.
    EXPECT_EQ(Localization::Get("level", {"level", 3, "max"}), "#ERROR#level");
    EXPECT_EQ(Localization::Get("level", {"level", nullptr}), "#ERROR#level");
    EXPECT_EQ(Localization::Get("level", {4, "x"}), "#ERROR#level");
    EXPECT_EQ(Localization::TryGet("level", {"level"}), "#ERROR#level");
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 4u);
    // The whole argument list is logged as a JSON array, so the faulty element can be seen in its
    // place.
    EXPECT_EQ(log.lines[0].second, R"(Get(level) w/ invalid args = ["level",3,"max"])");
    EXPECT_EQ(log.lines[1].second, R"(Get(level) w/ invalid args = ["level",null])");

    log.lines.clear();
    EXPECT_EQ(Localization::Get("nope", {"odd"}), "#nope") << "a missing key does not look at the arguments";
    EXPECT_EQ(Localization::TryGet("nope", {"odd"}), std::nullopt);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalizationTest, DecodesLenientlyInTheServersKeyOrder)
{
    struct Case {
        const char* json;
        int version;
        std::vector<std::string> keys;
        bool warns;
    };
    // Entries that are not strings are dropped and the good ones kept. Texts that are null or
    // absent give an empty table silently, while texts of a wrong type warn. Without a version the
    // table gets -1, which the hub refuses.
    const Case cases[] = {
        {R"({"version":4,"texts":{"z":"last","a":"first","m":"middle"}})", 4, {"z", "a", "m"}, false},
        {R"({"version":4,"texts":{"a":"x","n":5,"o":null,"p":["x"],"q":"y"}})", 4, {"a", "q"}, true},
        {R"({"version":4,"texts":"none"})", 4, {}, true},
        {R"({"version":4,"texts":null,"unknown":1})", 4, {}, false},
        {R"({"version":4})", 4, {}, false},
        {R"({"texts":{"a":"x"}})", -1, {"a"}, false},
        {R"(["texts"])", -1, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Log log;
        auto table = Decode<Localization>(engine::Json::parse(c.json));
        EXPECT_EQ(table->version, c.version);
        std::vector<std::string> keys;
        for (const auto& [key, text] : table->texts)
            keys.push_back(key);
        EXPECT_EQ(keys, c.keys);
        // At most one warning per table: the second case drops three entries, n, o and p, and
        // still logs once.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warns ? 1u : 0u);
        // rfind with position 0 can match only at the start, so this is a prefix test.
        for (const auto& line : log.lines)
            EXPECT_EQ(line.second.rfind("i18n: ", 0), 0u) << line.second;
    }
}

TEST_F(LocalizationTest, JoinsTheHubBeforeTheCatalogueUnderTheVersionRule)
{
    std::vector<std::string> calls;
    // The handlers look the text up when they run, so each recorded call shows which table the hub
    // held at that moment.
    auto i18n = Localization::Changed.Add([&] { calls.push_back("i18n " + Localization::Get("plain")); });
    auto con = Constants::Changed.Add([&] { calls.push_back("con " + Localization::Get("plain")); });
    auto combined = Models::AddListener(Types::i18n, [&](Types types) { calls.push_back(std::to_string(int(types))); });
    // The catalogue's handler is not among these calls because no catalogue is loaded yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"i18n no placeholders", "64"})) << "late subscribers are called at once";
    calls.clear();

    auto catalogue = std::make_shared<Constants>();
    catalogue->version = 1;
    // The catalogue's handler already reads "five", so it can rely on the new texts. The combined
    // set is 64 for the texts plus 32 for the catalogue, 96.
    Models::Apply({.i18n = Table(5, {{"plain", "five"}}), .con = catalogue}, Models::ApplyOrder::Answer);
    // With version 5 in the hub, 4 is stale and -1 is refused, yet 0 is taken although it is
    // lower.
    Models::Apply({.i18n = Table(4, {{"plain", "four"}})}, Models::ApplyOrder::Answer);
    Models::Apply({.i18n = Table(-1, {{"plain", "none"}})}, Models::ApplyOrder::Answer);
    Models::Apply({.i18n = Table(0, {{"plain", "reset"}})}, Models::ApplyOrder::Answer);
    EXPECT_EQ(calls, (std::vector<std::string>{"i18n five", "con five", "96", "i18n reset", "64"}))
        << "stale and empty tables are dropped; version 0 replaces";
}

} // namespace
} // namespace vorlApp::models::test
