/*
 * Checks the User model: how it decodes from server JSON, how snapshots replace it in the Models
 * hub, and how its computed members are worked out. Decoding is tolerant of damaged members but
 * strict about the type of a friend's group. Many computed members combine the user's own fields
 * with the current Group, Town or Constants in the hub, so a test applies those models first and
 * then asks the user. Some users are only decoded and never applied, which separates what a user
 * knows itself from what it reads through the hub.
 */
#include "HubTest.h"
#include "PlayerFixtures.h"

#include "base/Errors.h"
#include "engine/codec/Iso8601.h"
#include "engine/platform/Culture.h"
#include "models/Constants.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/ProfileSelector.h"

#include <algorithm>

namespace vorlApp::models::test {
namespace {

using Types = Models::Types;
using Json = engine::Json;
using types::Achievement;
using ClientObjective = User::UserQuest::ClientObjective;

class UserTest : public HubTest {
protected:
    // Collects the requests the code under test sends, so tests can compare them as a list of name
    // and arguments.
    RecordedRequests requests;
};

// Overwrites any version in the input with 1, so callers can leave it out. The user is returned to
// the caller without being applied to the hub, and is not const, so tests may change its fields
// afterwards.
std::shared_ptr<User> UserFrom(Json members)
{
    members["version"] = 1;
    return Decode<User>(members);
}

TEST_F(UserTest, FixtureWorldReadsAndTheComputedMembersFollowGroupAndTown)
{
    ApplyAnswer(Decode<User>(FixtureJson("user.json")), Decode<Town>(FixtureJson("town.json")),
        Decode<Group>(FixtureJson("group.json")));
    // The constants arrive after the user and still count, because rankProgress() is worked out
    // when it is called: (150 - 100) / (300 - 100) gives the 25 percent expected below.
    Models::Apply({.con = Decode<Constants>(FixtureJson("con.json"))}, Models::ApplyOrder::Answer);
    std::shared_ptr<const User> user = Models::user();
    ASSERT_TRUE(user);

    EXPECT_EQ(user->userID(), 1001);
    EXPECT_EQ(user->name(), "Testplayer");
    EXPECT_EQ(user->rank(), 1);
    ASSERT_EQ(user->friendList.size(), 2u);
    ASSERT_TRUE(user->friendList[0].group());
    EXPECT_EQ(user->friendList[0].group()->tag(), "OWL");
    EXPECT_EQ(user->GetOpenFriendRequests(), 1);
    EXPECT_EQ(user->latestAchievements(), (std::vector<Achievement>{{4, 2}, {1, 1}, {5, 1}})) << "latest first, undated last";
    ASSERT_TRUE(user->GetTrackedQuest());
    EXPECT_EQ(user->GetTrackedQuest()->questID, 10);
    EXPECT_EQ(user->GetCompletedQuestsCount(), 1);
    EXPECT_EQ(user->currentSkin(), "default");
    EXPECT_EQ(user->townDecorations(), std::vector<int>{1});
    EXPECT_EQ(user->rankProgress(), 25) << "150 points between the thresholds 100 and 300";

    EXPECT_TRUE(user->hasGroup());
    EXPECT_EQ(user->groupID(), 77);
    EXPECT_EQ(user->groupRank(), 1);
    EXPECT_EQ(user->groupImage(), "3.12.7");
    ASSERT_TRUE(user->group());
    EXPECT_EQ(user->group()->name(), "Night Owls");
    EXPECT_EQ(user->friendStatus(), "none");

    std::vector<std::string> built = user->builtBuildings();
    // The lawyer has an entry in the town but is at level 0, which is why it is missing from this
    // list and why both group checks below answer false.
    EXPECT_EQ(built.front(), "main") << "in the town's order";
    EXPECT_EQ(std::count(built.begin(), built.end(), "lawyer"), 0) << "level 0 is not built";
    EXPECT_FALSE(user->CanJoinGroup());
    EXPECT_FALSE(user->CanCreateGroup());

    user->HandleClientQuestProgress(ClientObjective::HAPPENING);
    EXPECT_EQ(requests.sent, (std::vector<SentRequest>{{"addQuestProgress", {{"type", "happening"}}}}));
}

TEST_F(UserTest, SnapshotsReplaceThePlayerUnderTheVersionRuleAndAnnounceBeforeTheCombinedListeners)
{
    std::vector<std::string> order;
    // Reading the coin through the hub, not from the applied object, shows that the new user is
    // already in place when listeners run. Both listeners write to one list, so their relative
    // order can be compared.
    auto perType = User::Changed.Add([&] { order.push_back("user " + std::to_string(Models::user()->coin)); });
    auto combined = Models::AddListener(Types::user, [&](Types changed) {
        order.push_back("combined " + std::to_string(int(changed)));
    });

    struct Case {
        int version;
        int coin;
        bool replaces;
    };
    // The cases build on each other, so their order matters. After version 5, version 4 is refused
    // as older, while an equal 5 replaces. Version 0 replaces even the stored 9, but -1 is then
    // refused.
    const Case cases[] = {{5, 50, true}, {4, 40, false}, {5, 51, true}, {9, 90, true}, {0, 1, true}, {-1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        order.clear();
        ApplyAnswer(Decode<User>(Json{{"version", c.version}, {"coin", c.coin}}));
        if (c.replaces) {
            EXPECT_EQ(Models::user()->coin, c.coin);
            EXPECT_EQ(order, (std::vector<std::string>{"user " + std::to_string(c.coin), "combined 1"}));
        } else {
            // This works because no two cases share a coin value: a refused snapshot would be
            // noticed by its own number.
            EXPECT_NE(Models::user()->coin, c.coin);
            EXPECT_TRUE(order.empty());
        }
    }
}

TEST_F(UserTest, MapsKeepTheServersKeyOrder)
{
    // The keys are deliberately out of sorted order, so a container that sorts them would fail.
    // The decorations switched on are 9 and 4, in that order, and 2 is left out because it is
    // false.
    auto user = UserFrom(Json::parse(R"({
        "skinItems": {"zeta": false, "desert": true, "alpha": true},
        "townDecorationInventory": {"9": true, "2": false, "4": true},
        "achievements": {"7": {"acvID": 7, "stage": 1}, "3": {"acvID": 3, "stage": 2}},
        "boosterItems": {"medkit": 2, "ammo": 1}
    })"));
    EXPECT_EQ(user->currentSkin(), "desert") << "the first one switched on, not the first in sort order";
    EXPECT_EQ(user->townDecorations(), (std::vector<int>{9, 4}));
    std::vector<int> achievementKeys;
    for (const auto& [id, achievement] : user->achievements)
        achievementKeys.push_back(id);
    EXPECT_EQ(achievementKeys, (std::vector<int>{7, 3}));
    EXPECT_EQ(user->boosterItems.begin()->first, "medkit");

    // Keys are compared after conversion to int, so "5" and "05" meet in one entry. Three JSON
    // keys therefore leave two entries, with 5 keeping its position ahead of 2.
    auto repeated = UserFrom(Json::parse(R"({"avatarItems": {"5": false, "2": true, "05": true}})"));
    ASSERT_EQ(repeated->avatarItems.size(), 2u) << "05 is the key 5 again";
    EXPECT_EQ(repeated->avatarItems.begin()->first, 5) << "in its first place";
    EXPECT_TRUE(repeated->avatarItems.at(5)) << "with its last value";

    EXPECT_EQ(UserFrom(Json::parse(R"({"skinItems": {"a": false}})"))->currentSkin(), "default");
    EXPECT_EQ(UserFrom(Json::object())->currentSkin(), "default");
}

TEST_F(UserTest, BadMembersReadAsDefaultsWithAWarningAndTheRestIsKept)
{
    CapturedLog log;
    auto user = UserFrom(Json::parse(R"({
        "coin": "lots",
        "name": 12,
        "achievements": {"x": {"acvID": 1}, "12": {"acvID": 12, "stage": 1, "dtDone": "9999-12-31T23:59:59Z"},
                         "13": "broken", "14": {"acvID": 14, "dtDone": "yesterday"}},
        "durationItems": {"pvpProtection": "2030-01-01T10:00:00+02:00", "other": 5},
        "avatarItems": {"-3": true, "4": "yes"},
        "settings": [true],
        "friendList": [5, {"name": "Pal", "status": "pending"}],
        "quests": [{"questID": 4, "objectives": [{"objectiveID": 1, "progress": 2, "required": 2}]}],
        "xmasEvent": {"stars": 3, "starsNeeded": 10}
    })"));
    EXPECT_EQ(user->version, 1);
    EXPECT_EQ(user->coin, 0);
    EXPECT_EQ(user->name(), "");
    // Key "x" is no integer and entry 13 is no object, so both are dropped. Entry 14 loses just
    // its unreadable date and stays beside 12.
    ASSERT_EQ(user->achievements.size(), 2u);
    EXPECT_EQ(user->achievements.at(12).dtDone, engine::ParseIso8601("9999-12-31T23:59:59Z"));
    EXPECT_FALSE(user->achievements.at(14).dtDone) << "a date that does not read is no date";
    ASSERT_EQ(user->durationItems.size(), 1u);
    // 10:00 at offset +02:00 is 08:00 UTC. The sibling entry "other" is dropped without affecting
    // this one.
    EXPECT_EQ(user->durationItems.at("pvpProtection"), engine::ParseIso8601("2030-01-01T08:00:00Z")) << "read as UTC";
    EXPECT_EQ(user->avatarItems.size(), 1u);
    // Negative integer keys are valid, while "yes" is not accepted as a boolean, so the entry for
    // key 4 is left out.
    EXPECT_TRUE(user->avatarItems.at(-3));
    EXPECT_TRUE(user->settings.empty());
    ASSERT_EQ(user->friendList.size(), 1u);
    EXPECT_EQ(user->friendList[0].name(), "Pal");
    EXPECT_TRUE(user->quests.at(0).completed()) << "an integer progress reads as a float";
    ASSERT_TRUE(user->xmasEvent);
    EXPECT_EQ(user->xmasEvent->starsNeeded, 10);
    EXPECT_FALSE(user->halloweenEvent);
    EXPECT_EQ(log.lines.size(), 5u) << "one warning per damaged member";

    CapturedLog quiet;
    // A root that is no object still gives a default user, whose version is -1, with a single
    // warning instead of an exception.
    EXPECT_EQ(Json::parse("[1]").get<User>().version, -1);
    EXPECT_EQ(quiet.lines.size(), 1u);
}

// Unlike a damaged plain member, a group whose type cannot be resolved to a group profile is not
// replaced by a default: decoding the whole user throws. Only an explicit null passes as "no
// group".
TEST_F(UserTest, FriendsGroupsResolveTheirTypeAndAnyOtherMakesTheSnapshotUnreadable)
{
    struct Case {
        const char* group;
        bool readable;
        // The tag expected after decoding; nullptr stands for a friend without a group.
        const char* tag;
    };
    const Case cases[] = {
        {R"({"$type": "group", "name": "Wolves", "tag": "WLF", "groupID": 3})", true, "WLF"},
        {"null", true, nullptr},
        {R"({"$type": "guild", "name": "Wolves"})", false, nullptr},
        {R"({"name": "Wolves"})", false, nullptr},
        {R"({"$type": "user", "name": "Wolves"})", false, nullptr},
        {R"("Wolves")", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // The group text is spliced in as raw JSON, so a case can supply an object, null or a bare
        // string.
        Json json = Json::parse(std::string(R"({"version": 2, "friendList": [{"name": "Pal", "group": )") + c.group + "}]}");
        if (!c.readable) {
            EXPECT_THROW(json.get<User>(), engine::CodecError);
            continue;
        }
        User user = json.get<User>();
        auto group = user.friendList.at(0).group();
        EXPECT_EQ(bool(group), c.tag != nullptr);
        if (group) {
            EXPECT_EQ(group->tag(), c.tag);
        }
    }
}

// Computed members present in the JSON are ignored with one warning each, and the getters keep
// deriving their values. Their setters throw, so a value cannot be stored that the next read would
// contradict.
TEST_F(UserTest, ComputedMembersAreNeitherReadNorSet)
{
    CapturedLog log;
    auto user = UserFrom(Json::parse(R"({"friendStatus": "active", "townDecorations": [4], "groupID": 5})"));
    EXPECT_EQ(user->friendStatus(), "none");
    EXPECT_TRUE(user->townDecorations().empty());
    EXPECT_EQ(user->groupID(), 0);
    EXPECT_EQ(log.lines.size(), 3u);

    EXPECT_THROW(user->SetGroup(nullptr), NotImplementedException);
    EXPECT_THROW(user->SetGroupRank(1), NotImplementedException);
    EXPECT_THROW(user->SetLatestAchievements({}), NotImplementedException);
    EXPECT_THROW(user->SetFriendStatus("active"), NotImplementedException);
    EXPECT_THROW(user->SetTownDecorations({}), NotImplementedException);
    EXPECT_THROW(user->SetBuiltBuildings({}), NotImplementedException);
}

TEST_F(UserTest, LatestAchievementsAreTheThreeReachedMostRecently)
{
    struct Case {
        const char* name;
        const char* achievements;
        // Each expected pair is the achievement's id followed by its stage, latest first.
        std::vector<Achievement> latest;
    };
    // Stage 0 means not reached, even with a date. Of the five dated ones, ids 2, 4 and 3 were
    // reached on 5, 4 and 3 January, so 1 and 5 fall off the end. An undated achievement comes
    // after a dated one, however old that date is.
    const Case cases[] = {
        {"none reached", R"({"1": {"acvID": 1, "stage": 0, "dtDone": "2025-01-01T00:00:00Z"}})", {}},
        {"five dated",
            R"({"1": {"acvID": 1, "stage": 1, "dtDone": "2025-01-01T00:00:00Z"},
                "2": {"acvID": 2, "stage": 2, "dtDone": "2025-01-05T00:00:00Z"},
                "3": {"acvID": 3, "stage": 1, "dtDone": "2025-01-03T00:00:00Z"},
                "4": {"acvID": 4, "stage": 3, "dtDone": "2025-01-04T00:00:00Z"},
                "5": {"acvID": 5, "stage": 1, "dtDone": "2025-01-02T00:00:00Z"}})",
            {{2, 2}, {4, 3}, {3, 1}}},
        {"equal times keep the server's order",
            R"({"9": {"acvID": 9, "stage": 1, "dtDone": "2025-01-01T00:00:00Z"},
                "4": {"acvID": 4, "stage": 1, "dtDone": "2025-01-01T00:00:00Z"}})",
            {{9, 1}, {4, 1}}},
        {"undated after dated",
            R"({"1": {"acvID": 1, "stage": 1}, "2": {"acvID": 2, "stage": 1, "dtDone": "2020-01-01T00:00:00Z"}})",
            {{2, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UserFrom(Json{{"achievements", Json::parse(c.achievements)}})->latestAchievements(), c.latest);
    }
}

TEST_F(UserTest, RankProgressIsThePercentToTheNextThreshold)
{
    struct Case {
        const char* name;
        int rank;
        int points;
        // The entry at index n is what rank n must reach to advance; the entry before it is where
        // that rank starts, and rank 0 starts at 0.
        std::vector<int> thresholds;
        int percent;
    };
    // The percentage is (points - start) / (next - start), held between 0 and 100. Rank 1 with 200
    // points gives (200 - 100) / (300 - 100) = 50, and 400 points would give 150, so it is capped.
    // 2 of 3 points gives 66, not 67. Equal thresholds leave a span of zero and must yield 100
    // without a division; a rank with no next threshold also reads as 100.
    const Case cases[] = {
        {"first rank", 0, 50, {100, 300}, 50},
        {"capped at the next threshold", 1, 400, {100, 300}, 100},
        {"just reached", 1, 300, {100, 300}, 100},
        {"between thresholds", 1, 200, {100, 300}, 50},
        {"last rank", 2, 999, {100, 300}, 100},
        {"truncated toward zero", 0, 2, {3}, 66},
        {"equal thresholds", 1, 100, {100, 100, 300}, 100},
        {"points below the rank's threshold", 1, 50, {100, 300}, 0},
        {"negative rank reads as the first", -1, 50, {100}, 50},
        {"no thresholds", 0, 50, {}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty hub, so thresholds of the case before cannot take part.
        Models::ResetForTests();
        Models::Apply({.con = Decode<Constants>(Json{{"version", 1}, {"ranks", c.thresholds}})}, Models::ApplyOrder::Answer);
        auto user = UserFrom(Json{{"rank", c.rank}, {"rankPoints", c.points}});
        EXPECT_EQ(user->rankProgress(), c.percent);
    }
}

TEST_F(UserTest, QuestsCountTheirObjectivesAndTheTrackedOneIsFoundById)
{
    // Quest id 2 appears twice on purpose: the first has no objectives and counts as completed,
    // the second is open. That makes it visible which one a lookup by id returns.
    auto user = UserFrom(Json::parse(R"({
        "trackedQuestID": 2,
        "quests": [
            {"questID": 1, "objectives": [{"objectiveID": 1, "progress": 3.0, "required": 3},
                                          {"objectiveID": 2, "progress": 0.0, "required": 1}]},
            {"questID": 2, "objectives": []},
            {"questID": 3, "objectives": [{"objectiveID": 3, "progress": 2.9999, "required": 3}]},
            {"questID": 2, "objectives": [{"objectiveID": 4, "progress": 0, "required": 1}]}
        ]})"));
    const auto& quests = user->quests;
    EXPECT_FALSE(quests[0].completed());
    // One of the two objectives is done, which gives 0.5.
    EXPECT_FLOAT_EQ(quests[0].GetProgress(), 0.5f);
    EXPECT_TRUE(quests[1].completed()) << "a quest without objectives counts as completed";
    EXPECT_FLOAT_EQ(quests[1].GetProgress(), 1.0f);
    // 2.9999 of 3 is still open: progress is compared as it is, without rounding up.
    EXPECT_FALSE(quests[2].completed());
    EXPECT_EQ(user->GetCompletedQuestsCount(), 1);
    EXPECT_EQ(user->GetTrackedQuest(), &quests[1]) << "the first quest with that id";

    // Neither 0 nor 99 matches a quest in the list, and both give a null pointer, so callers must
    // check the result before using it.
    user->trackedQuestID = 0;
    EXPECT_EQ(user->GetTrackedQuest(), nullptr);
    user->trackedQuestID = 99;
    EXPECT_EQ(user->GetTrackedQuest(), nullptr);

    // IsTracked() asks the user in the hub, not the user that owns the quest. It is therefore
    // false until ApplyAnswer puts a user there whose trackedQuestID is 3.
    EXPECT_FALSE(quests[2].IsTracked()) << "no user model in the hub";
    user->trackedQuestID = 3;
    ApplyAnswer(user);
    EXPECT_TRUE(quests[2].IsTracked()) << "the hub's player tracks it";
    EXPECT_FALSE(quests[0].IsTracked());
}

TEST_F(UserTest, ClientQuestProgressIsSentOncePerQuestWithAnOpenObjectiveOfThatKind)
{
    // Three quests that must not trigger a request: one whose objective stands at 1 of 1, one with
    // another client type, and one with no client type at all.
    auto none = UserFrom(Json::parse(R"({"quests": [
        {"questID": 1, "objectives": [{"objectiveID": 1, "clientType": "happening", "progress": 1, "required": 1}]},
        {"questID": 2, "objectives": [{"objectiveID": 2, "clientType": "other", "progress": 0, "required": 1}]},
        {"questID": 3, "objectives": [{"objectiveID": 3, "progress": 0, "required": 1}]}]})"));
    none->HandleClientQuestProgress(ClientObjective::HAPPENING);
    EXPECT_TRUE(requests.sent.empty()) << "completed, other kind and server-counted objectives do not count";

    // Quest 1 has two open objectives of the kind but sends one request. Quest 2 is skipped
    // because "Happening" differs in case, and quest 3 at 0.5 of 1 is still open. That makes two
    // requests.
    auto two = UserFrom(Json::parse(R"({"quests": [
        {"questID": 1, "objectives": [{"objectiveID": 1, "clientType": "happening", "progress": 0, "required": 1},
                                      {"objectiveID": 5, "clientType": "happening", "progress": 0, "required": 2}]},
        {"questID": 2, "objectives": [{"objectiveID": 2, "clientType": "Happening", "progress": 0, "required": 1}]},
        {"questID": 3, "objectives": [{"objectiveID": 3, "clientType": "happening", "progress": 0.5, "required": 1}]}]})"));
    two->HandleClientQuestProgress(ClientObjective::HAPPENING);
    // The request names the kind of objective and no quest, so the two expected entries are
    // identical. The list needs no clearing first, as the user above sent nothing.
    const SentRequest progress{"addQuestProgress", {{"type", "happening"}}};
    EXPECT_EQ(requests.sent, (std::vector<SentRequest>{progress, progress}));
}

TEST_F(UserTest, GroupMembersReadTheCurrentGroupModel)
{
    // One user, never applied to the hub, serves all cases. Its id 1001 is the key under which the
    // group's member list is searched, so only the Group model changes the answers.
    auto user = UserFrom(Json{{"userID", 1001}});
    struct Case {
        const char* name;
        const char* group;
        bool hasGroup;
        int groupRank;
        const char* image;
    };
    // A group id of 0 counts as having no group, so the rank is 0 although the member entry says
    // 1; the image is still read from the model. A group without an entry for the player counts as
    // a group, with rank 0.
    const Case cases[] = {
        {"no group model", nullptr, false, 0, ""},
        {"group id 0", R"({"version": 1, "groupID": 0, "image": "3.1.1", "members": {"1001": {"groupRank": 1}}})", false, 0, "3.1.1"},
        {"no entry for the player", R"({"version": 1, "groupID": 5, "members": {"1002": {"groupRank": 1}}})", true, 0, ""},
        {"vice", R"({"version": 1, "groupID": 5, "image": "1.2.3", "members": {"1001": {"userID": 1001, "groupRank": 2}}})", true, 2, "1.2.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Models::ResetForTests();
        if (c.group)
            ApplyAnswer(nullptr, nullptr, Decode<Group>(c.group));
        EXPECT_EQ(user->hasGroup(), c.hasGroup);
        EXPECT_EQ(bool(user->group()), c.hasGroup);
        EXPECT_EQ(user->groupRank(), c.groupRank);
        EXPECT_EQ(user->groupImage(), c.image);
    }
}

// Three situations differ: without a town model the answer is false, a lawyer at level 0 is also
// false, but a town with no lawyer entry throws. The town versions rise from 1 to 3 so that each
// snapshot replaces the one before.
TEST_F(UserTest, GroupTestsAskWhetherTheLawyerIsBuilt)
{
    auto user = UserFrom(Json::object());
    EXPECT_FALSE(user->CanJoinGroup()) << "no town model";

    ApplyAnswer(nullptr, Decode<Town>(R"({"version": 1, "buildings": {"lawyer": {"type": "lawyer", "level": 0}}})"));
    EXPECT_FALSE(user->CanJoinGroup());
    ApplyAnswer(nullptr, Decode<Town>(R"({"version": 2, "buildings": {"lawyer": {"type": "lawyer", "level": 1}}})"));
    EXPECT_TRUE(user->CanJoinGroup());
    EXPECT_TRUE(user->CanCreateGroup());
    ApplyAnswer(nullptr, Decode<Town>(R"({"version": 3, "buildings": {"main": {"type": "main", "level": 1}}})"));
    EXPECT_THROW(user->CanJoinGroup(), KeyNotFoundException);
}

TEST_F(UserTest, ObjectiveDescriptionFillsTheCountsInTheCurrentCulture)
{
    UsingTexts texts({{"questObjective.7", "&&progress&& of &&required&&"}});
    User::UserQuest::QuestObjective objective;
    objective.objectiveID = 7;
    // 2.5 is exact in binary, so it is a true half: rounding to even would print 2, while the text
    // expects 3.
    objective.progress = 2.5f;
    objective.required = 1500;
    EXPECT_EQ(objective.description(), "3 of 1,500") << "halves away from zero";
    // The text is built on each call, so changing the culture alters the thousands separator of
    // the same objective at once.
    engine::Culture::SetCurrent(engine::Culture::Get("de-DE"));
    EXPECT_EQ(objective.description(), "3 of 1.500");
    engine::Culture::SetCurrent(engine::Culture::Get("en-US"));
    objective.objectiveID = 8;
    // Without a text for the key, the result is the key itself behind a "#".
    EXPECT_EQ(objective.description(), "#questObjective.8");
}

// The player's own model can be passed wherever a profile is expected: the selector picks the
// handler for user profiles, just as for another player's profile.
TEST_F(UserTest, ThePlayerIsAUserProfileToVisitors)
{
    auto user = UserFrom(Json{{"userID", 5}, {"name", "Me"}});
    profiles::ProfileSelector<std::string> selector;
    selector.User([](const profiles::IUserProfile& u) { return "user " + u.name(); });
    EXPECT_EQ(selector.Select(*user), "user Me");
}

} // namespace
} // namespace vorlApp::models::test
