/*
 * Decodes hand-written results and checks the records that come out, with the stress on missing,
 * wrong and unreadable values. Body wraps a result into an answer, and Decode runs it through
 * DecodeResponse with the binder of the request it is given, so the request decides which "$type"
 * names can be read. The news test calls from_json directly instead. Two outcomes are kept apart:
 * an unreadable profile throws CodecError for the whole answer, while a plain value of the wrong
 * kind is dropped and counted in a warning.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/actions/GetChallengeOverview.h"
#include "core/actions/GetGroupWars.h"
#include "core/actions/GetNews.h"
#include "core/actions/GetRanking.h"
#include "core/actions/GetRankingHof.h"
#include "core/actions/GetSuggestions.h"
#include "core/actions/GetUser.h"
#include "core/actions/Response.h"
#include "engine/codec/CodecError.h"
#include "support/CapturedLog.h"

namespace {

using namespace vorlApp::core::actions;

std::string Body(const engine::Json& result)
{
    return engine::Dump(engine::Json{{"events", engine::Json::array()}, {"result", result}});
}

// T has to be the result class that belongs to `request`: T shapes the record, while the binder
// comes from the request, and nothing here ties the two together.
template<class T>
T Decode(const RequestAction& request, const engine::Json& result)
{
    return DecodeResponse<T>(Body(result), request.GetBinder()).result;
}

// Used both as a list element and as a single player. Its "$type" selects the profile class, which
// the tests confirm with a dynamic_cast.
const engine::Json USER_RANK = {{"$type", "userRank"}, {"userID", 3}, {"position", 1}};

TEST(GetNewsResult, OnlyMissingValuesMakeTheNewsEmpty)
{
    struct Case {
        const char* news;
        bool empty;
    };
    // An empty title still counts as a value, so that news is not empty. "yesterday" cannot be
    // read as a time and counts as missing, so that one is.
    const std::vector<Case> cases{
        {R"({})", true},
        {R"({"title": null, "message": null, "dt": null})", true},
        {R"({"title": ""})", false},
        {R"({"message": "<p>Hi</p>"})", false},
        {R"({"dt": "2026-12-20T08:00:00Z"})", false},
        {R"({"dt": "yesterday"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.news);
        News news;
        from_json(engine::Json::parse(c.news), news);
        EXPECT_EQ(news.IsEmpty(), c.empty);
    }
}

// The ranked profile names belong to the ranking requests' own table: each of the three reads
// them, the other requests' answers cannot.
TEST(RankingResult, RankedProfilesReadOnlyThroughTheRankingTable)
{
    // One body holds both a user and a group rank, so each ranking request has to know both names.
    const engine::Json result = {{"ranking", {USER_RANK, {{"$type", "groupRank"}, {"groupID", 9}, {"score", 4}}}},
        {"player", USER_RANK}};
    std::vector<std::unique_ptr<RequestAction>> rankings;
    rankings.push_back(std::make_unique<GetRanking>(RankingType::TOWN, false));
    rankings.push_back(std::make_unique<GetRankingHappening>(true));
    rankings.push_back(std::make_unique<GetRankingHof>(HofRankingType::HOF, true, 0));
    for (const auto& request : rankings) {
        auto ranking = Decode<GetRankingResult>(*request, result);
        ASSERT_EQ(ranking.ranking.size(), 2u);
        // A cast to a reference throws std::bad_cast on the wrong class, so a mistaken type fails
        // the test instead of giving a null pointer.
        EXPECT_EQ(dynamic_cast<const UserRankProfile&>(*ranking.ranking[0]).position, 1);
        EXPECT_EQ(dynamic_cast<const GroupRankProfile&>(*ranking.ranking[1]).score, 4);
        EXPECT_TRUE(ranking.leaders.empty()) << "missing leaders are an empty list";
    }
    GetSuggestions suggestions("x", {});
    // The same profile decoded above, so the refusal comes from this request's binder and not from
    // the JSON.
    EXPECT_THROW(Decode<GetSuggestionsResult>(suggestions, {{"suggestions", {USER_RANK}}}), engine::CodecError);

    GetChallengeOverview challenge;
    auto overview = Decode<GetChallengeOverviewResult>(challenge, {{"topPlayersRanking", {USER_RANK}}});
    ASSERT_EQ(overview.topPlayersRanking.size(), 1u);
    EXPECT_EQ(dynamic_cast<const UserRankProfile&>(*overview.topPlayersRanking[0]).position, 1);
    EXPECT_TRUE(overview.myRangeRanking.empty());
    // A missing myRangeRanking was an empty list just above; a group's rank inside it fails the
    // whole decode.
    EXPECT_THROW(Decode<GetChallengeOverviewResult>(challenge, {{"myRangeRanking", {{{"$type", "groupRank"}}}}}),
        engine::CodecError)
        << "the challenge rankings list players only";
}

// A profile that cannot be read makes the whole answer unreadable rather than a result with a hole.
TEST(ProfileResults, AnUnreadableOrWrongProfileFailsTheAnswer)
{
    GetUser user(1);
    GetRanking ranking(RankingType::BATTLE, false);
    // Three ways to fail follow: an unknown "$type", none at all, and a group where a player is
    // expected.
    EXPECT_THROW(Decode<GetUserResult>(user, {{"user", {{"$type", "dragon"}}}}), engine::CodecError);
    EXPECT_THROW(Decode<GetUserResult>(user, {{"user", {{"name", "no type"}}}}), engine::CodecError);
    EXPECT_THROW(Decode<GetUserResult>(user, {{"user", {{"$type", "group"}}}}), engine::CodecError)
        << "a group is no player";
    // The readable first leader does not save the list: one bad element fails the answer.
    EXPECT_THROW(Decode<GetRankingResult>(ranking, {{"leaders", {USER_RANK, {{"$type", "dragon"}}}}}),
        engine::CodecError);
    // An explicit null is not an unreadable profile; it decodes to a null pointer.
    EXPECT_EQ(Decode<GetUserResult>(user, {{"user", nullptr}}).user, nullptr);
}

// Values of the wrong kind are left out of the record, and the answer says how many in one warning
// that never quotes them.
TEST(RecordReading, LeftOutValuesAreCountedInOneWarning)
{
    // Has to exist before the decode, or the warning would not be captured.
    testing_support::CapturedLog log;
    GetGroupWars wars;
    // Three values are left out: the text in "points", the unreadable "dtEnd" and the string
    // standing where a record belongs. The two objects stay, so the list has size 2.
    auto result = Decode<GetGroupWarsResult>(wars, engine::Json::parse(R"({"groupWars": [
        {"warID": 1, "points": "secret-17", "dtEnd": "not a time"}, "secret-18", {"warID": 2}]})"));
    ASSERT_EQ(result.groupWars.size(), 2u);
    // The first war survives its bad values: points reads as 0, and without a readable end the war
    // counts as active.
    EXPECT_EQ(result.groupWars[0].points, 0);
    EXPECT_TRUE(result.groupWars[0].IsActive());
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("getGroupWars: 3 values"));
    EXPECT_FALSE(log.Contains("secret"));
}

} // namespace
