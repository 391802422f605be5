// The snapshots the large answers carry, read straight from the text (from_tokens), against the
// reading of the parsed snapshot (from_json): the same model and the same log lines, in order.

#include "ConstantsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/codec/CodecError.h"
#include "engine/codec/Iso8601.h"
#include "models/All.h"
#include "models/Map.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"
#include "support/CapturedLog.h"

namespace vorlApp::models::test {
namespace {

using engine::Json;
using engine::JsonTokenReader;
using Log = testing_support::CapturedLog;

// What the player's snapshot holds, as far as its reading decides it.
Json Summary(const User& user)
{
    Json keys = Json::array();
    for (const auto& [id, achievement] : user.achievements)
        keys.push_back(Json::array({id, achievement.acvID, achievement.stage, achievement.progress, achievement.offset,
            achievement.required, achievement.dtDone ? engine::FormatIso8601(*achievement.dtDone) : ""}));
    Json quests = Json::array();
    for (const auto& quest : user.quests) {
        Json objectives = Json::array();
        for (const auto& objective : quest.objectives)
            objectives.push_back(Json::array({objective.objectiveID, objective.clientType ? *objective.clientType : "none",
                objective.progress, objective.required}));
        quests.push_back(Json::array({quest.questID, quest.isNew, objectives, quest.dtEnd ? engine::FormatIso8601(*quest.dtEnd) : ""}));
    }
    Json friends = Json::array();
    for (const auto& other : user.friendList)
        friends.push_back(Json::array({other.name(), other.image(), other.userID(), other.rank(), other.groupRank(),
            other.group() ? other.group()->name() : "none", other.online, other.status, other.iteration}));
    auto pairs = [](const auto& map) {
        Json out = Json::array();
        for (const auto& [key, value] : map)
            out.push_back(Json::array({key, value}));
        return out;
    };
    Json durations = Json::array();
    for (const auto& [key, value] : user.durationItems)
        durations.push_back(Json::array({key, engine::FormatIso8601(value)}));
    return Json{{"ids", Json::array({user.userID(), user.name(), user.image(), user.rank(), user.iteration()})},
        {"plain", Json::array({user.rankPoints, user.email, user.coin, user.hasEmail, user.hasFacebook, user.numUnreadMessages,
                      user.numUnreadAchievements, user.numUnreadQuests, user.numUnreadNews, user.numUnreadBattles,
                      user.trackedQuestID, user.tutorial, user.changeOpponentToken, user.hasPlayAccount, user.bannedFromChat,
                      user.mustAcceptTerms, user.challengeLevel, user.challengeRank, user.challengeRankPoints, user.currency})},
        {"achievements", keys}, {"quests", quests}, {"friends", friends}, {"premium", pairs(user.premiumItems)},
        {"durations", durations}, {"skins", pairs(user.skinItems)}, {"boosters", pairs(user.boosterItems)},
        {"settings", pairs(user.settings)}, {"avatars", pairs(user.avatarItems)},
        {"decorations", pairs(user.townDecorationInventory)},
        {"xmas", user.xmasEvent ? Json::array({user.xmasEvent->stars, user.xmasEvent->starsNeeded}) : Json()},
        {"halloween", user.halloweenEvent ? Json::array({user.halloweenEvent->bats, user.halloweenEvent->batsNeeded,
                          user.halloweenEvent->pumpkins, user.halloweenEvent->pumpkinsNeeded,
                          user.halloweenEvent->spiders, user.halloweenEvent->spidersNeeded})
                                          : Json()}};
}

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
    if constexpr (std::is_same_v<T, User>) {
        EXPECT_EQ(actual.version, expected.version);
        EXPECT_EQ(engine::Dump(Summary(actual)), engine::Dump(Summary(expected)));
        return;
    } else {
    Json actualJson(actual);
    Json expectedJson(expected);
    if constexpr (std::is_same_v<T, Wares>) {
        // Each reading of an object takes the next version of the count.
        EXPECT_EQ(actual.version, expected.version == -1 ? -1 : expected.version + 1);
        actualJson.erase("version");
        expectedJson.erase("version");
    } else {
        EXPECT_EQ(actual.version, expected.version);
    }
    EXPECT_EQ(engine::Dump(actualJson), engine::Dump(expectedJson));
    if constexpr (std::is_same_v<T, Constants>) {
        EXPECT_EQ(actual.battleUnits().size(), expected.battleUnits().size());
        EXPECT_EQ(actual.defenseUnits().size(), expected.defenseUnits().size());
    }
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

TEST(SnapshotTokens, TheSnapshotsReadByMemberListsReadAsTheirParsedSnapshotsDo)
{
    ExpectTokensAsParsed<Town>(engine::Dump(ReadFixture("town.json")));
    ExpectTokensAsParsed<Map>(engine::Dump(ReadFixture("map.json")));
    ExpectTokensAsParsed<Wares>(engine::Dump(ReadFixture("wares.json")));
    ExpectTokensAsParsed<All>(engine::Dump(ReadFixture("all.json")));
    // Each: values that do not read (counted once each, nested ones too), members named twice at
    // every level, map keys that are no integers or two texts of one, escapes, and no object.
    const char* const towns[] = {
        R"({"version":4,"townID":"x","units":{"a":1,"b":"two","c":2.5,"d":3.0},"defenseBoosters":["a",1,null]})",
        R"({"version":4,"buildings":{"main":{"type":"main","level":2,"upgradeCosts":{"money":9,"beer":"x"}},"gym":5}})",
        R"({"buildings":{"main":{"level":1,"level":"x"}},"version":2})",
        R"({"buildings":{"main":{"level":1},"main":{"level":2}},"version":2})",
        R"({"version":1,"units":{"a":1},"units":{"b":"x"},"version":2})",
        R"({"version":1,"next":{"1":{"nextID":1,"clazz":"unitBattle","num":5,"dtStart":"2020-01-01T00:00:00Z",)"
        R"("dtEnd":"2020-01-02T00:00:00Z"},"01":{"nextID":2},"x":{},"2":[]}})",
        R"({"version":1,"next":{"3":{"dtStart":5,"dtEnd":"never"}},"wares":{"money":1e3,"money":2},"maxWares":[]})",
        R"({"version":1,"maxProduction":{"money":1e300,"beer":true},"training":{"trooper":{"power":2147483648}}})",
        R"({"vers\u0069on":3,"t\u006fwnID":7,"units":{"tr\u00e9":1,"tr\u00e9":2}})",
        R"({"version":null,"townID":null,"buildings":null,"units":{"a":null}})",
        R"({"version":"1","townID":1})",
        R"({"version":1,"unknown":{"a":[1,{"b":2}]},"unknown":3})",
        "[1]",
        "null",
    };
    for (const char* text : towns)
        ExpectTokensAsParsed<Town>(text);
    const char* const maps[] = {
        R"({"version":2,"sectors":[{"sectorID":1,"units":{"a":1},"isLiberated":1},7,{"sectorID":2,"sectorID":3}]})",
        R"({"version":2,"transports":{"a":{"dtStart":null,"dtEnd":"2030-01-01T00:00:00Z","dtBlocked":"x"}}})",
        R"({"version":2,"activeBattles":{"5":{"battleID":9},"05":{"battleID":10},"q":{}},"bossSectors":[{"state":1.5}]})",
        R"({"version":2,"outpostSectors":[{"dtEnd":"2030-01-01T00:00:00Z","positions":{"a":2}}],"transportSectors":{}})",
    };
    for (const char* text : maps)
        ExpectTokensAsParsed<Map>(text);
    const char* const wares[] = {
        R"({"buildings":{"beer":{"wares":1,"maxWares":2},"wine":{"wares":"x"}},"decorations":{"3":{"wares":1},"y":{}}})",
        R"({"buildings":{},"buildings":{"a":{}},"version":9})",
        R"({"decorations":{"1":{"wares":1},"1":{"wares":2}}})",
        R"("wares")",
    };
    for (const char* text : wares)
        ExpectTokensAsParsed<Wares>(text);
    const char* const alls[] = {
        R"({"version":5,"tradePrices":{"beer":1.5,"wine":"x"},"nextGroupWar":"2030-01-01T00:00:00Z","happening":{"id":3}})",
        R"({"version":5,"nextGroupWar":7,"happening":[],"tradePrices":[]})",
        R"({"version":5,"happening":{"id":1,"type":"x","id":2},"nextGroupWar":null})",
    };
    for (const char* text : alls)
        ExpectTokensAsParsed<All>(text);
}

TEST(SnapshotTokens, ThePlayerReadsAsTheParsedSnapshotDoes)
{
    ExpectTokensAsParsed<User>(engine::Dump(ReadFixture("user.json")));
    // Plain members that do not read, nulls and escapes; warnings of the maps and lists in the
    // reading's order whatever the text's; computed members; members named twice; no object.
    const char* const users[] = {
        R"({"version":3,"userID":"x","name":7,"coin":2147483648,"hasEmail":1,"tutorial":["a",2],"currency":null,"rank":2.0})",
        R"({"version":3,"settings":{"a":1},"achievements":{"x":{},"2":{"progress":4}},"premiumItems":{"jobExtra":true,"b":2}})",
        R"({"quests":[1,{"isNew":true,"objectives":[{"progress":1},3]}],"friendList":[{"name":"f","online":true},"x"],"version":1})",
        R"({"version":1,"groupID":4,"builtBuildings":null,"latestAchievements":[],"friendStatus":"x","group":{}})",
        R"({"version":1,"coin":1,"coin":2})",
        R"({"version":1,"settings":{"a":true},"userID":5,"settings":{"b":"x"}})",
        R"({"version":1,"avatarItems":{"1":true,"01":false,"x":true},"durationItems":{"a":"2030-01-01T00:00:00Z","b":5}})",
        R"({"version":2,"name":"é","xmasEvent":{"stars":2},"halloweenEvent":[],"boosterItems":[]})",
        R"({"version":"2","email":"e","unknown":{"a":[1]}})",
        "[1]",
        "null",
    };
    for (const char* text : users)
        ExpectTokensAsParsed<User>(text);
}

TEST(SnapshotTokens, ThePlayersMapsAndRecordsReadAsTheParsedSnapshotDoes)
{
    // Entries that do not read, members of the wrong kind, nulls; keys named twice (first place,
    // last value) and "1" and "01"; records that are no objects or name a member twice; unknown
    // members; warnings that come in the text in another order than they are said.
    const char* const users[] = {
        R"({"premiumItems":{"a":true,"b":1,"c":null},"durationItems":{"x":"2030-01-01T00:00:00Z","y":"never","z":7}})",
        R"({"boosterItems":{"a":2.5,"b":true,"c":"x","d":2147483648,"e":-3},"skinItems":[],"settings":"on"})",
        R"({"avatarItems":{"1":true,"-2":false," 3 ":true,"+4":true,"x":true,"1.5":true},"townDecorationInventory":7})",
        R"({"settings":{"a":true,"b":false,"a":false},"skinItems":{"a":true,"a":1},"boosterItems":{"a":"x","a":2}})",
        R"({"avatarItems":{"1":true,"01":false},"townDecorationInventory":{"01":"x","1":true}})",
        R"({"avatarItems":{"x":true,"2":false,"x":false},"premiumItems":{"a":"no","a":true}})",
        R"({"sett\u0069ngs":{"\u0061":true,"a":false},"skinItems":{"\u00e9":true}})",
        R"({"achievements":{"1":5,"2":[],"3":{"acvID":3,"stage":"x","progress":2.7,"dtDone":"2030-01-01T00:00:00Z"},"x":{}}})",
        R"({"achievements":{"4":{"dtDone":5,"required":true,"offset":null},"5":{"progress":1,"progress":"x"}}})",
        R"({"achievements":{"1":{"progress":1},"01":{"progress":2}},"quests":{}})",
        R"({"friendList":[{"name":"a","userID":"x","rank":2.5,"online":1,"status":"pending","iteration":3},null,5,{"group":null}]})",
        R"({"friendList":[{"name":"b","name":7,"online":true},{"x":{"y":[1]},"name":"n"}],"achievements":[]})",
        R"({"friendList":[{"group":{"$type":"group","name":"g","groupID":3},"groupRank":1}],"quests":7})",
        R"({"quests":[{"questID":3,"dtEnd":"x","isNew":"y","objectives":[{"objectiveID":1,"clientType":"happening",)"
        R"("progress":true,"required":2},7,{"clientType":5,"progress":1e40}]},{"objectives":{}},{"objectives":"x"},[]]})",
        R"({"quests":[{"objectives":[1],"isNew":true,"objectives":[2,{"required":3}]},{"dtEnd":"2030-01-01T00:00:00Z"}]})",
        R"({"settings":{"a":1},"quests":[{"objectives":5}],"friendList":[1],"achievements":{"x":{}},"version":2})",
        R"({"townDecorationInventory":{"x":1},"groupID":1,"skinItems":"x","premiumItems":{"a":1},"durationItems":[]})",
        R"({"xmasEvent":{"stars":"x","stars":3},"halloweenEvent":{"bats":1,"spiders":2.5,"unknown":[1],"pumpkins":true}})",
        R"({"xmasEvent":null,"halloweenEvent":7,"groupID":null,"friendStatus":1,"settings":null,"achievements":null})",
        R"({"friendList":null,"quests":null,"boosterItems":{},"tutorial":[1,"a"],"tutorial":["b"]})",
    };
    for (const char* text : users)
        ExpectTokensAsParsed<User>(text);

    // A map large enough to be looked up by its set, with a key named again at its end.
    std::string large = R"({"boosterItems":{)";
    for (int i = 0; i < 40; ++i)
        large += "\"b" + std::to_string(i) + "\":" + (i % 7 == 0 ? "\"x\"" : std::to_string(i)) + ",";
    ExpectTokensAsParsed<User>(large + R"("b3":"y"}})");
    ExpectTokensAsParsed<User>(large + R"("b39":"y"}})");
    ExpectTokensAsParsed<User>(large + R"("b40":1}})");
}

TEST(SnapshotTokens, AFriendWhoseProfileDoesNotReadThrowsAsTheParsedSnapshotDoes)
{
    const std::string text =
        R"({"version":"x","settings":{"a":1},"friendList":[{"name":"a"},{"group":{"$type":"nope"}},{"group":7}],"quests":[1]})";
    auto parsed = engine::ParseJson(text);
    ASSERT_TRUE(parsed);
    std::string expectedError;
    std::vector<std::pair<engine::LogLevel, std::string>> expectedLines;
    {
        Log log;
        User expected;
        try {
            from_json(*parsed, expected);
        } catch (const engine::CodecError& error) {
            expectedError = error.what();
        }
        expectedLines = log.lines;
    }
    ASSERT_FALSE(expectedError.empty());
    Log log;
    User actual;
    JsonTokenReader reader(text);
    try {
        from_tokens(reader, reader.Next(), actual);
        ADD_FAILURE() << "no error";
    } catch (const engine::CodecError& error) {
        EXPECT_EQ(error.what(), expectedError);
    }
    EXPECT_EQ(log.lines, expectedLines);
}

} // namespace
} // namespace vorlApp::models::test
