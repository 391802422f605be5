#include "models/Localization.h"

#include <gtest/gtest.h>

#include "engine/platform/Culture.h"
#include "models/Models.h"
#include "support/CapturedLog.h"

namespace {

using testing_support::CapturedLog;
using vorlApp::models::Localization;

const Localization TABLE({
    {"level", "Level &&level&& of &&max&&"},
    {"twice", "&&n&& and &&n&&"},
    {"chain", "&&a&&"},
    {"plain", "no placeholders"},
    {"mark", "&&Name&&"},
});

TEST(Localization, LookupAndMissingKeys)
{
    EXPECT_EQ(TABLE.Get("plain"), "no placeholders");
    EXPECT_EQ(TABLE.Get("nope"), "#nope");
    EXPECT_EQ(TABLE.TryGet("nope"), std::nullopt);
    EXPECT_EQ(Localization::Current()->Get("today"), "#today") << "an empty table until one is set";
}

TEST(Localization, FillsNamedPlaceholders)
{
    CapturedLog log;
    EXPECT_EQ(TABLE.Get("level", {"level", 3, "max", 10}), "Level 3 of 10");
    EXPECT_EQ(TABLE.Get("twice", {"n", "x"}), "x and x");
    EXPECT_EQ(TABLE.Get("chain", {"a", "&&b&&", "b", "filled"}), "filled") << "later pairs see earlier values";
    EXPECT_EQ(TABLE.Get("level", {"level", 3}), "Level 3 of &&max&&");
    EXPECT_EQ(TABLE.Get("plain", {"unused", 1}), "no placeholders");
    EXPECT_EQ(TABLE.Get("mark", {"name", "x"}), "&&Name&&") << "names are compared exactly";
    EXPECT_EQ(TABLE.Get("twice", {"n", true}), "True and True");
    EXPECT_EQ(TABLE.Get("twice", {"n", -7LL}), "-7 and -7");

    engine::Culture::SetCurrent(engine::Culture::Get("de-DE"));
    EXPECT_EQ(TABLE.Get("twice", {"n", 2.5}), "2,5 and 2,5");
    engine::Culture::SetCurrent(engine::Culture::Get("en-US"));
    EXPECT_TRUE(log.lines.empty());
}

TEST(Localization, MalformedArgumentListsAreLoggedAndMarked)
{
    CapturedLog log;
    EXPECT_EQ(TABLE.Get("level", {"level", 3, "max"}), "#ERROR#level");
    EXPECT_EQ(TABLE.Get("level", {"level", nullptr}), "#ERROR#level");
    EXPECT_EQ(TABLE.Get("level", {4, "x"}), "#ERROR#level");
    EXPECT_EQ(TABLE.TryGet("level", {"level"}), "#ERROR#level");
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 4u);
    EXPECT_EQ(log.lines[0].second, R"(Get(level) w/ invalid args = ["level",3,"max"])");
    EXPECT_EQ(log.lines[1].second, R"(Get(level) w/ invalid args = ["level",null])");

    log.lines.clear();
    EXPECT_EQ(TABLE.Get("nope", {"odd"}), "#nope") << "a missing key does not look at the arguments";
    EXPECT_EQ(TABLE.TryGet("nope", {"odd"}), std::nullopt);
    EXPECT_TRUE(log.lines.empty());
}

} // namespace

TEST(Localization, ReadsTheSnapshotLenientlyAndTheHubTableIsCurrent)
{
    using vorlApp::models::Models;
    Models::ResetForTests();
    auto table = std::make_shared<Localization>(nlohmann::ordered_json::parse(
        R"({"version": 4, "texts": {"ok": "OK", "bad": 3, "error": "Error"}, "extra": true})").get<Localization>());
    EXPECT_EQ(table->version, 4);
    EXPECT_EQ(table->texts.size(), 2u) << "a text that is no text is left out";

    CapturedLog log;
    EXPECT_EQ(nlohmann::ordered_json::parse(R"(["no object"])").get<Localization>().version, -1);
    EXPECT_EQ(nlohmann::ordered_json::parse(R"({"texts": {"a": "b"}})").get<Localization>().version, -1);

    Models::Apply({.i18n = table}, Models::ApplyOrder::Answer);
    EXPECT_EQ(Models::i18n(), table);
    EXPECT_EQ(Localization::Current()->Get("ok"), "OK");
    Models::ResetForTests();
    EXPECT_EQ(Localization::Current()->Get("ok"), "#ok");
}
