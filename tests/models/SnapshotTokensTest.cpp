// The snapshots the large answers carry, read straight from the text (from_tokens), against the
// reading of the parsed snapshot (from_json): the same model and the same log lines, in order.

#include "ConstantsFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/codec/CodecError.h"
#include "engine/codec/Iso8601.h"
#include "models/All.h"
#include "models/Group.h"
#include "models/Map.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"
#include "models/profiles/NpcProfile.h"
#include "models/profiles/UserProfileable.h"
#include "support/CapturedLog.h"

namespace vorlApp::models::test {
namespace {

using engine::Json;
using engine::JsonTokenReader;
using Log = testing_support::CapturedLog;

// A profile as far as its reading decides it.
Json Describe(const std::shared_ptr<const profiles::IProfile>& profile)
{
    // A missing profile becomes JSON null and so differs from one that is present but empty.
    if (!profile)
        return nullptr;
    // The first interface that fits names the profile, so the fullest one is asked for first. Its
    // latest achievements are compared by their number only.
    if (auto full = std::dynamic_pointer_cast<const profiles::UserProfileable>(profile))
        return Json::array({"userProfile", full->name(), full->userID(), full->friendStatus(), full->iteration(),
            full->townDecorations(), full->builtBuildings(), full->latestAchievements().size(), Describe(full->group())});
    if (auto user = std::dynamic_pointer_cast<const profiles::IUserProfile>(profile))
        return Json::array({"user", user->name(), user->image(), user->userID(), user->rank(), user->groupRank(),
            Describe(user->group())});
    if (auto group = std::dynamic_pointer_cast<const profiles::IGroupProfile>(profile))
        return Json::array({"group", group->name(), group->image(), group->groupID(), group->tag(), group->bossName(),
            group->numMembers()});
    if (auto npc = std::dynamic_pointer_cast<const profiles::INpcProfile>(profile))
        return Json::array({"npc", npc->faction()});
    // Any other class ends up as this one word, with none of its data.
    return "admin";
}

// Friends, members and applicants are held by value, not by pointer, so this makes a shared copy
// to describe. The copy is a plain UserProfile and loses what a derived class adds, such as a
// member's online flag or an applicant's message. Callers have to write those themselves.
Json Describe(const profiles::UserProfile& user)
{
    return Describe(std::make_shared<profiles::UserProfile>(user));
}

// What the player's snapshot holds, as far as its reading decides it.
Json Summary(const User& user)
{
    // Entries become arrays in the order in which the map yields them, not members of an object.
    // That way a difference in the order of the keys shows up too, and number keys stay numbers.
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
            Describe(other.group()), other.online, other.status, other.iteration}));
    // Generic, because the maps differ in key and value types: avatarItems has integer keys,
    // settings has text keys. Durations are written apart since their times need formatting first.
    auto pairs = [](const auto& map) {
        Json out = Json::array();
        for (const auto& [key, value] : map)
            out.push_back(Json::array({key, value}));
        return out;
    };
    Json durations = Json::array();
    for (const auto& [key, value] : user.durationItems)
        durations.push_back(Json::array({key, engine::FormatIso8601(value)}));
    // An absent xmas or halloween event is null, which keeps it apart from an event whose counts
    // are all zero.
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

// Reads one text twice, first parsed with from_json and then straight from the tokens with
// from_tokens, and expects the same model and the same log lines in the same order. The parsed
// reading is the yardstick, so the cases need no expected values of their own. It has to run
// first, since the check of the Wares version counts on that order.
template<class T>
void ExpectTokensAsParsed(const std::string& text)
{
    // Whole snapshots pass through here too, so the trace shows no more than their first 200
    // characters.
    SCOPED_TRACE(text.substr(0, 200));
    auto parsed = engine::ParseJson(text);
    // The text itself must be valid JSON. What the cases vary is kinds, names and repetition, not
    // the syntax.
    ASSERT_TRUE(parsed);
    T expected;
    std::vector<std::pair<engine::LogLevel, std::string>> expectedLines;
    {
        // Each reading gets its own capture in its own block, so that neither sees the other's
        // lines.
        Log log;
        from_json(*parsed, expected);
        expectedLines = log.lines;
    }
    T actual;
    {
        Log log;
        JsonTokenReader reader(text);
        // The caller fetches the first token and from_tokens goes on from there. It has to return
        // true even for texts such as null or [1]: a snapshot that is no object is a matter for
        // the log, not a failure to read the tokens.
        ASSERT_TRUE(from_tokens(reader, reader.Next(), actual));
        // The reading must use up its value exactly. An unknown member skipped only in part, or a
        // closing brace left behind, would show as a token before the end.
        EXPECT_EQ(reader.Next(), JsonTokenReader::Token::End);
        EXPECT_EQ(log.lines, expectedLines);
    }
    // A User is compared through Summary. The else is needed besides the return, because only a
    // discarded branch keeps the conversion to Json below from being compiled for User.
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
        // Already checked above and different by design, for instance 1 and 2, so the dumps could
        // not match with it.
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
    // The fixture is dumped to text again, because from_tokens works on text and not on a parsed
    // value.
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
    // Both languages go through whole, which covers a long list of texts before the short cases
    // try single oddities.
    ExpectTokensAsParsed<Localization>(engine::Dump(ReadFixture("i18n-en.json")));
    ExpectTokensAsParsed<Localization>(engine::Dump(ReadFixture("i18n-de.json")));
    // In the first text a is read as x and must end as y, with a number in between that is no
    // text. The version 2.0 is a whole number written with a fraction, and both readings must
    // judge it alike. The last two texts are no objects at all.
    for (const char* text : {R"({"version":2,"texts":{"a":"x","b":7,"a":"y"}})", R"({"texts":[1],"version":-1})",
             R"({"texts":null,"version":1})", R"({"version":1,"texts":{"k\u00e9":"v\n","b":null}})",
             R"({"texts":{},"texts":{"a":"b"}})", R"({"version":2.0,"texts":{"a":"b"}})", "[]", R"("x")"}) {
        ExpectTokensAsParsed<Localization>(text);
    }
}

TEST(SnapshotTokens, TheSnapshotsReadByMemberListsReadAsTheirParsedSnapshotsDo)
{
    // Whole snapshots come first and cover the plain path through each of the four models. The
    // short texts below are for what a well-formed answer does not contain.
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
    // Two raw strings side by side form one text, as in the town with dtStart and dtEnd. In
    // "level":1,"level":"x" only the "x" counts, so the 1 must not survive and the value must be
    // reported as unreadable if the parsed reading does so. With "units" given twice, the first
    // object goes as a whole and its a must not mix with the b of the second. The number
    // 2147483648 is one more than a 32-bit int can hold.
    for (const char* text : towns)
        ExpectTokensAsParsed<Town>(text);
    // The 7 between two sectors tests that the reading finds its way back into the list after an
    // entry of the wrong kind. The battles "5" and "05" are separate members of the parsed object
    // but share the integer key 5, so both readings must settle on the same battle. The sector
    // that names its ID as 2 and then 3 has to end as 3.
    const char* const maps[] = {
        R"({"version":2,"sectors":[{"sectorID":1,"units":{"a":1},"isLiberated":1},7,{"sectorID":2,"sectorID":3}]})",
        R"({"version":2,"transports":{"a":{"dtStart":null,"dtEnd":"2030-01-01T00:00:00Z","dtBlocked":"x"}}})",
        R"({"version":2,"activeBattles":{"5":{"battleID":9},"05":{"battleID":10},"q":{}},"bossSectors":[{"state":1.5}]})",
        R"({"version":2,"outpostSectors":[{"dtEnd":"2030-01-01T00:00:00Z","positions":{"a":2}}],"transportSectors":{}})",
    };
    for (const char* text : maps)
        ExpectTokensAsParsed<Map>(text);
    // The version 9 in the second text must have no effect, as Wares numbers its snapshots itself.
    // The last text is no object, so both readings leave the version at -1 and take no number.
    const char* const wares[] = {
        R"({"buildings":{"beer":{"wares":1,"maxWares":2},"wine":{"wares":"x"}},"decorations":{"3":{"wares":1},"y":{}}})",
        R"({"buildings":{},"buildings":{"a":{}},"version":9})",
        R"({"decorations":{"1":{"wares":1},"1":{"wares":2}}})",
        R"("wares")",
    };
    // The count runs on from one text to the next, which is fine because the helper compares only
    // the step between its two readings.
    for (const char* text : wares)
        ExpectTokensAsParsed<Wares>(text);
    // In the last text the id is read as 1, then a type follows, then the id comes again as 2. The
    // repeated member does not follow its first mention directly, so it is not enough to look at
    // the neighbour.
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
    // User has the most parts of these models, and Summary decides what is compared. A member that
    // Summary leaves out could differ without failing here.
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
    // The coin value 2147483648 is one past the 32-bit range, while the rank 2.0 is whole but
    // written as a fraction. With "settings":{"a":true} followed later by "settings":{"b":"x"},
    // the a has to vanish and only the b may be reported. The userID between them shows that the
    // repetition is also noticed across other members.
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
    // In "boosterItems":{"a":"x","a":2} the unreadable "x" is replaced by a good value, so a
    // warning noted for it must be taken back. In "skinItems":{"a":true,"a":1} it is the other way
    // round: the true has to go and the 1 is what counts. Keys such as " 3 ", "+4" and "1.5" make
    // both readings agree on what is an integer. Where settings, quests, friends and achievements
    // all fail, the lines must come in the order of the parsed reading, whatever order the text
    // has.
    for (const char* text : users)
        ExpectTokensAsParsed<User>(text);

    // A map large enough to be looked up by its set, with a key named again at its end.
    std::string large = R"({"boosterItems":{)";
    // Keys b0 to b39 hold their own number, except that the multiples of 7 hold "x": 0, 7, 14, 21,
    // 28 and 35, six values that do not read. The text ends in a comma, so each call below has to
    // add one last entry and the closing braces.
    for (int i = 0; i < 40; ++i)
        large += "\"b" + std::to_string(i) + "\":" + (i % 7 == 0 ? "\"x\"" : std::to_string(i)) + ",";
    // b3 was read as 3 long before and now turns into "y", so its number must go and the
    // unreadable values rise from six to seven.
    ExpectTokensAsParsed<User>(large + R"("b3":"y"}})");
    // The repeated key is the one just before it, the last that was stored.
    ExpectTokensAsParsed<User>(large + R"("b39":"y"}})");
    // A new key for comparison: nothing is repeated, so the map grows to 41 names and the
    // unreadable values stay at six.
    ExpectTokensAsParsed<User>(large + R"("b40":1}})");
}

// Covers the one kind of failure that is not just logged: a profile whose class cannot be told.
// Both readings must throw with the same message and must have logged the same lines by then. The
// half-read users are not compared.
TEST(SnapshotTokens, AFriendWhoseProfileDoesNotReadThrowsAsTheParsedSnapshotDoes)
{
    // Two friends do not read, one with an unknown $type and one whose group is a number, and the
    // error has to be that of the parsed reading. The unreadable version and setting stand before
    // the friends and the unreadable quest after them, so the test also shows which warnings are
    // out before the throw.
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
        // Taken after the catch but inside the block, while the capture still lives, so it holds
        // what was logged up to the throw.
        expectedLines = log.lines;
    }
    // Without an error here there would be nothing to compare with, so the test stops.
    ASSERT_FALSE(expectedError.empty());
    Log log;
    User actual;
    JsonTokenReader reader(text);
    try {
        from_tokens(reader, reader.Next(), actual);
        // Reached only if from_tokens returns normally, which counts as a failure even if the user
        // looks right.
        ADD_FAILURE() << "no error";
    } catch (const engine::CodecError& error) {
        EXPECT_EQ(error.what(), expectedError);
    }
    EXPECT_EQ(log.lines, expectedLines);
}

// Writes a group as nested arrays, so that two groups can be compared as text. Members and
// applicants are described as plain profiles first, with their own additions next to them. Absent
// times, registrations and wars become null.
Json Summary(const Group& group)
{
    auto time = [](const std::optional<engine::DateTime>& at) { return at ? Json(engine::FormatIso8601(*at)) : Json(); };
    Json members = Json::array();
    // Goes through the members in the order of the map and writes the key as well, so a member
    // stored under another ID would show.
    for (const auto& [id, member] : group.members) {
        const auto& s = member.stats;
        members.push_back(Json::array({id, Describe(member), member.online, member.applicant, time(member.dtJoin),
            Json::array({time(s.lastOnline), s.numWars, s.numSectors, s.numBest, s.numDangerous, s.numActive,
                s.offensiveUnits, s.defensiveUnits})}));
    }
    Json applicants = Json::array();
    for (const auto& applicant : group.applicants)
        applicants.push_back(Json::array({Describe(applicant), applicant.message}));
    Json achievements = Json::array();
    for (const auto& achievement : group.achievements())
        achievements.push_back(Json::array({achievement.acvID, achievement.stage}));
    Json war;
    if (group.groupWar) {
        Json sectors = Json::array();
        // Units and positions of a sector are compared by their number only, not by their
        // contents.
        for (const auto& sector : group.groupWar->sectors)
            sectors.push_back(Json::array({sector.sectorID, Describe(sector.owner), sector.skin, sector.points,
                sector.units.size(), sector.positions.size(), time(sector.dtBattleEnd), time(sector.dtConquer)}));
        war = Json::array({group.groupWar->warID, time(group.groupWar->dtStart), Describe(group.groupWar->opponent),
            group.groupWar->points, group.groupWar->opponentPoints, sectors});
    }
    // The rights are written as a plain number through int(), so that they can stand in the array.
    return Json::array({group.version, group.groupID(), group.name(), group.image(), group.tag(), group.bossName(),
        group.numMembers(), group.rankPoints(), members, group.profileText(), group.motd(), group.applying(),
        group.searching(), achievements, group.groupWarsTotal(), group.groupWarsWon(), group.level,
        group.numUnreadMessages, applicants, group.numUnreadApplications,
        group.groupWarRegistration
            ? Json::array({Describe(group.groupWarRegistration->member), time(group.groupWarRegistration->dt)})
            : Json(),
        war, int(group.userRights)});
}

// The group read from the text as from the parsed value: the same group and log lines, or the
// same error.
void ExpectGroupTokensAsParsed(const std::string& text)
{
    SCOPED_TRACE(text.substr(0, 200));
    auto parsed = engine::ParseJson(text);
    ASSERT_TRUE(parsed);
    // Runs one reading on a fresh group under its own log and returns the group as text, the error
    // message and the lines. An empty message means that nothing was thrown. The lines are copied
    // into the tuple before the log goes out of scope.
    auto read = [](auto&& reading) {
        Group group;
        std::string error;
        Log log;
        try {
            reading(group);
        } catch (const engine::CodecError& e) {
            error = e.what();
        }
        // Also reached after an error, when the group is only partly filled. The caller therefore
        // must look at the error before it trusts the text.
        return std::make_tuple(engine::Dump(Summary(group)), error, log.lines);
    };
    auto [expected, expectedError, expectedLines] = read([&](Group& group) { from_json(*parsed, group); });
    JsonTokenReader reader(text);
    // The asserts sit in a lambda that returns nothing, so a failed one leaves just this reading.
    // If from_tokens throws, the check for the end is skipped, since the reader then stands in the
    // middle of the text.
    auto [actual, actualError, actualLines] = read([&](Group& group) {
        ASSERT_TRUE(from_tokens(reader, reader.Next(), group));
        EXPECT_EQ(reader.Next(), JsonTokenReader::Token::End);
    });
    EXPECT_EQ(actualError, expectedError);
    EXPECT_EQ(actualLines, expectedLines);
    // After an error the two readings may have come to different points, so the groups are
    // compared only when both were read to the end.
    if (expectedError.empty()) {
        EXPECT_EQ(actual, expected);
    }
}

TEST(SnapshotTokens, TheGroupReadsAsTheParsedSnapshotDoes)
{
    ExpectGroupTokensAsParsed(engine::Dump(ReadFixture("group.json")));
    // Wrong kinds and nulls at every level (ReadInto's reading in the profiles, ReadMember's in
    // the rest), members and keys named twice, and profiles: tagged first, tagged late, untagged,
    // of an unknown or the wrong class, or no object; the first unreadable one in the reading's
    // order decides the error.
    const char* const groups[] = {
        R"({"version":2,"groupID":"x","name":7,"numMembers":2.5,"level":2.5,"userRights":"all","applying":1,"motd":null})",
        R"({"version":2,"members":{"1":{"name":"a","userID":2.5,"rank":"x","online":1,"dtJoin":"never","stats":[]},)"
        R"("x":{},"2":7,"3":{"stats":{"numWars":2.5,"lastOnline":"2025-01-01T00:00:00Z","numBest":null}}}})",
        R"({"version":2,"members":{"1":{"name":"a"},"01":{"name":"b"}},"achievements":[{"acvID":1},5,{"stage":"x"}]})",
        R"({"version":2,"members":{"1":{"name":"a","name":"b","online":"x"}},"applicants":[{"message":5},"x"]})",
        R"({"version":2,"members":{"1":{"stats":{"numWars":1,"numWars":"x"}},"1":{"name":"c"}}})",
        R"({"version":2,"groupID":1,"tag":"A","groupID":2})",
        R"({"version":2,"applicants":[{"name":"a","group":{"$type":"group","name":"g","groupID":"x","tag":"T"}}]})",
        R"({"version":2,"applicants":[{"group":{"name":"g","$type":"group"}},{"group":{"$type":"group","tag":"A","tag":"B"}}]})",
        R"({"version":2,"applicants":[{"group":{"$type":"group","$type":"user"}}]})",
        R"({"version":2,"applicants":[{"group":null},{"group":{"$type":"user","name":"u"}}]})",
        R"({"version":2,"applicants":[{"group":{}}],"members":{"1":{"group":{"$type":"nobody"}}}})",
        R"({"version":2,"members":{"1":{"group":[1]}},"applicants":[{"group":{"$type":7}}]})",
        R"({"version":2,"groupWarRegistration":{"dt":"2025-06-01T11:00:00Z","member":{"$type":"user","name":"u",)"
        R"("group":{"$type":"group","name":"g"},"userID":3}}})",
        R"({"version":2,"groupWarRegistration":{"member":{"name":"late","$type":"userProfile","friendStatus":"x",)"
        R"("builtBuildings":["a"],"iteration":2}}})",
        R"({"version":2,"groupWarRegistration":{"member":{"$type":"user","group":{"$type":"user"}}}})",
        R"({"version":2,"groupWarRegistration":{"member":{"$type":"group"}}})",
        R"({"version":2,"groupWarRegistration":{"member":{"$type":"npc","faction":"lobos"},"dt":5}})",
        R"({"version":2,"groupWarRegistration":{"dt":"x"},"groupWarRegistration":null})",
        R"({"version":2,"groupWarRegistration":[],"groupWar":{"warID":3,"opponent":{"$type":"group","name":"o"},)"
        R"("sectors":[{"sectorID":201,"owner":{"$type":"npc","faction":"lobos"},"units":{"a":1,"b":"x"}},5]}})",
        R"({"version":2,"groupWar":{"warID":3,"opponent":{"$type":"user"}}})",
        R"({"version":2,"groupWar":{"warID":"x","sectors":[{"sectorID":202,"owner":{"$type":"user","name":"u"},)"
        R"("dtConquer":"2025-06-01T11:00:00Z","positions":{"a":2.5}},{"owner":{"$type":"group"},"owner":null}]}})",
        R"({"version":"2","members":{"1":{"n\u0061me":"\u00e9","gr\u006fup":{"\u0024type":"group","name":"\n"}}}})",
        R"({"version":2,"version":3,"unknown":{"$type":"nobody"},"members":{}})",
        R"({"version":"x","tag":"A","tag":"B","members":{"1":{"group":{}}}})",
        R"({"version":"x","members":{"1":{"group":{"$type":"group","name":"a","name":"b"}},"2":{"group":{}}}})",
        "[1]",
        "null",
    };
    // A profile's $type may stand behind its other members, as in the registration of "late", so
    // the class is known only after some of its values have gone by, and those must not be lost.
    // With "$type" given twice the last one counts. In the text with applicants before members
    // both hold an unreadable group, and the message must be that of the one the parsed reading
    // meets first, wherever it stands in the text. An owner or registration that is replaced by
    // null must leave nothing behind, an error included.
    for (const char* text : groups)
        ExpectGroupTokensAsParsed(text);
}

} // namespace
} // namespace vorlApp::models::test
