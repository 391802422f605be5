// The snapshots the large answers carry, read straight from the text (from_tokens), against the
// reading of the parsed snapshot (from_json): the same model and the same log lines, in order.

#include "ConstantsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CapturedLog.h"

namespace vorlApp::models::test {
namespace {

using engine::Json;
using engine::JsonTokenReader;
using Log = testing_support::CapturedLog;

template<class T>
void ExpectTokensAsParsed(const std::string& text)
{
    SCOPED_TRACE(text.substr(0, 200));
    auto parsed = engine::ParseJson(text);
    ASSERT_TRUE(parsed);
    T expected;
    std::vector<std::pair<engine::LogLevel, std::string>> expectedLines;
    {
        Log log;
        from_json(*parsed, expected);
        expectedLines = log.lines;
    }
    T actual;
    {
        Log log;
        JsonTokenReader reader(text);
        ASSERT_TRUE(from_tokens(reader, reader.Next(), actual));
        EXPECT_EQ(reader.Next(), JsonTokenReader::Token::End);
        EXPECT_EQ(log.lines, expectedLines);
    }
    EXPECT_EQ(actual.version, expected.version);
    EXPECT_EQ(engine::Dump(Json(actual)), engine::Dump(Json(expected)));
    if constexpr (std::is_same_v<T, Constants>) {
        EXPECT_EQ(actual.battleUnits().size(), expected.battleUnits().size());
        EXPECT_EQ(actual.defenseUnits().size(), expected.defenseUnits().size());
    }
}

TEST(SnapshotTokens, TheCatalogueReadsAsItsParsedSnapshotDoes)
{
    ExpectTokensAsParsed<Constants>(engine::Dump(ReadFixture("con.json")));
    const char* const cases[] = {
        R"({"version":3,"units":{"trooper":{"type":"trooper"}},"achievements":{"7":{}}})",
        R"({"version":3,"units":"trooper"})",
        R"({"version":3,"units":{"a":{"type":"trooper"},"b":5,"c":[]}})",
        R"({"version":3,"achievements":{"one":{},"2":{}}})",
        R"({"version":3,"paymentItems":[{"productID":"a"},7,{"productID":"b"}]})",
        R"({"version":3,"game":[1],"units":[],"ranks":{}})",
        R"({"version":3,"units":{"a":{"type":"trooper","mainLevel":"high","power":{"gunner":"x"}}}})",
        R"({"version":"3","units":{}})",
        R"({"version":3,"version":4})",
        R"({"version":3,"game":{"gameID":9},"game":[],"ranks":[1],"ranks":{}})",
        R"({"version":null,"game":null,"units":null,"ranks":null})",
        R"({"version":3,"units":{"a":{"type":"trooper"}},"units":{"b":{"type":"gunner"}}})",
        R"({"achievements":{"1":{"acvID":1,"stages":[1,2],"stages":[3]},"2":{"stages":[1,2.5,true],"scores":[1,"x"]}}})",
        R"({"achievements":{"1":{"acvID":1,"stages":[1,2],"acvID":"x","stages":"y"}},"game":{"gameID":9,"gameID":[]}})",
        R"({"achievements":{"1":{"acvID":1},"2":{},"1":{"acvID":2}}})",
        R"({"achievements":{"1":5,"2":{},"1":{"acvID":2}}})",
        R"({"achievements":{"1":{"acvID":1},"01":{"acvID":2},"x":{}}})",
        R"({"quests":{"10":{"reward":{"amount":2.5,"type":"coin","amount":3}},"11":{"reward":[]}}})",
        R"({"avatarItems":{"12":{"dtStart":"2025-12-01T00:00:00Z","dtEnd":null},"13":{"dtStart":5},"14":{"dtEnd":"x"}}})",
        R"({"townMapLoot":{"2":{"beer":15,"wine":"x","beer":16},"x":{},"3":[]}})",
        R"({"challengeUnits":[[8,2],[1,"x"],3],"challengeAwards":[{"coin":2},[],{"a":1,"a":"b"}]})",
        R"({"bu\u0069ldings":{"b\u00e9":{"type":"x"}},"game":{"gameID":9,"gameID":10}})",
        R"({"unknown":[1,{"x":2}],"paymentItems":[{"productID":"a"}],"unknown":null})",
        R"({"battlePositions":[{"effectValue":1.5,"position":2},{"position":1e3},{"position":1e300}]})",
        R"("not an object")",
        "[1]",
        "null",
        "7",
    };
    for (const char* text : cases)
        ExpectTokensAsParsed<Constants>(text);
}

TEST(SnapshotTokens, TheTextsReadAsTheirParsedSnapshotDoes)
{
    ExpectTokensAsParsed<Localization>(engine::Dump(ReadFixture("i18n-en.json")));
    ExpectTokensAsParsed<Localization>(engine::Dump(ReadFixture("i18n-de.json")));
    for (const char* text : {R"({"version":2,"texts":{"a":"x","b":7,"a":"y"}})", R"({"texts":[1],"version":-1})",
             R"({"texts":null,"version":1})", R"({"version":1,"texts":{"k\u00e9":"v\n","b":null}})",
             R"({"texts":{},"texts":{"a":"b"}})", R"({"version":2.0,"texts":{"a":"b"}})", "[]", R"("x")"}) {
        ExpectTokensAsParsed<Localization>(text);
    }
}

} // namespace
} // namespace vorlApp::models::test
