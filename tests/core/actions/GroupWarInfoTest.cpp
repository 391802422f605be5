/*
 * Tests the rules that group war records derive from their raw fields: who is picked as best, most
 * dangerous and most active member, and when a war counts as running or won. The pick tests
 * describe members as plain numbers, turn them into JSON and read them with from_json, so they
 * exercise decoding and picking together. The victory test sets the fields directly and holds the
 * detailed record and the list entry to the same expectations. The last test feeds damaged JSON
 * and checks what survives.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/actions/GetGroupWarInfo.h"
#include "core/actions/GetGroupWars.h"
#include "engine/codec/Iso8601.h"

namespace {

using vorlApp::core::actions::GroupWarEntry;
using vorlApp::core::actions::GroupWarInfo;
using vorlApp::core::actions::GroupWarMemberStats;

// The numbers the picks depend on, listed as user, points, kills and operations, so that a case
// fits on one line.
struct Stats {
    int userID;
    int points;
    int killed;
    int ops;
};

// Writes the members in the shape the answer uses, with the user id nested in a typed profile. An
// empty input gives an empty array, not null.
engine::Json Members(const std::vector<Stats>& members)
{
    engine::Json list = engine::Json::array();
    for (const Stats& m : members)
        list.push_back({{"profile", {{"$type", "user"}, {"userID", m.userID}}}, {"points", m.points},
            {"killed", m.killed}, {"ops", m.ops}});
    return list;
}

// The fields left out of the JSON keep their defaults, so the picks see nothing but the two member
// lists.
GroupWarInfo War(const std::vector<Stats>& members, const std::vector<Stats>& opponentMembers)
{
    GroupWarInfo war;
    from_json(engine::Json{{"members", Members(members)}, {"opponentMembers", Members(opponentMembers)}}, war);
    return war;
}

// Maps an empty pick to -1, which none of the cases uses as a user id, so "no pick" can be
// compared like an ordinary result.
int UserOf(const std::optional<GroupWarMemberStats>& pick)
{
    return pick ? pick->profile.userID() : -1;
}

// The last three numbers are the user ids expected from GetMVP, GetMostDangerous and
// GetMostActive, in that order.
struct PickCase {
    const char* name;
    std::vector<Stats> members;
    std::vector<Stats> opponentMembers;
    int mvp;
    int mostDangerous;
    int mostActive;
};

// Each pick over both sides by its three keys; -1: no pick.
TEST(GroupWarInfoPicks, FollowTheirKeysOverBothSides)
{
    // In the first case user 1 leads with 50 points, user 2 with 60 kills and user 3 with 9
    // operations. In the third, points tie at 50, so 30 kills against 10 make user 2 the best.
    // Operations tie at 5 and points tie too, and user 1 is the most active although user 2 has
    // more kills.
    const std::vector<PickCase> cases{
        {"each pick its own first key", {{1, 50, 10, 1}, {2, 10, 60, 2}}, {{3, 20, 20, 9}}, 1, 2, 3},
        {"an opponent can be the pick", {{1, 10, 10, 1}}, {{9, 90, 10, 1}}, 9, 9, 9},
        {"equal first keys fall to the second", {{1, 50, 10, 5}, {2, 50, 30, 5}}, {}, 2, 2, 1},
        {"equal points and kills: the lower user id", {{8, 50, 30, 5}}, {{3, 50, 30, 5}}, 3, 3, 3},
        {"only opponents listed", {}, {{4, 1, 0, 0}}, 4, 4, 4},
        {"nobody listed: no pick", {}, {}, -1, -1, -1},
    };
    for (const PickCase& c : cases) {
        // The trace adds the case name to a failure, since the expectations below are the same
        // lines for each case.
        SCOPED_TRACE(c.name);
        GroupWarInfo war = War(c.members, c.opponentMembers);
        EXPECT_EQ(UserOf(war.GetMVP()), c.mvp);
        EXPECT_EQ(UserOf(war.GetMostDangerous()), c.mostDangerous);
        EXPECT_EQ(UserOf(war.GetMostActive()), c.mostActive);
    }
}

TEST(GroupWarInfoPicks, TheEarlierOfTwoEqualMembersIsTheOneReturned)
{
    // User id and numbers are equal on both sides, so none of the keys can decide and only the
    // order remains.
    GroupWarInfo war = War({{0, 5, 5, 5}}, {{0, 5, 5, 5}});
    // The losses are set afterwards to tell the two members apart without touching a number that
    // Stats describes.
    war.members[0].lost = 1;
    war.opponentMembers[0].lost = 2;
    // A result of 1 means that the own side was taken, so own members are considered before
    // opponents and a full tie does not replace the earlier one.
    EXPECT_EQ(war.GetMVP()->lost, 1);
    ASSERT_EQ(war.allMembers().size(), 2u);
    EXPECT_EQ(war.allMembers()[1].lost, 2);
}

TEST(GroupWarRecords, OnlyAnEndedWarWithMorePointsIsAVictory)
{
    const engine::DateTime end = *engine::ParseIso8601("2026-12-18T18:00:00Z");
    struct Case {
        std::optional<engine::DateTime> dtEnd;
        int points;
        int opponentPoints;
        bool active;
        bool victory;
    };
    // A lead of one point wins and a draw does not. The last case leads by 99 to 10 but has no end
    // time, so it is active and no victory.
    const std::vector<Case> cases{
        {end, 11, 10, false, true},
        {end, 10, 10, false, false},
        {end, 9, 10, false, false},
        {std::nullopt, 99, 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.points << ":" << c.opponentPoints << (c.dtEnd ? " ended" : " running"));
        GroupWarInfo info;
        info.dtEnd = c.dtEnd;
        info.points = c.points;
        info.opponentPoints = c.opponentPoints;
        EXPECT_EQ(info.IsActive(), c.active);
        EXPECT_EQ(info.IsVictory(), c.victory);
        // The list entry is a separate type with the same rules, and repeating the case on it
        // keeps the two from drifting apart.
        GroupWarEntry entry;
        entry.dtEnd = c.dtEnd;
        entry.points = c.points;
        entry.opponentPoints = c.opponentPoints;
        EXPECT_EQ(entry.IsActive(), c.active);
        EXPECT_EQ(entry.IsVictory(), c.victory);
    }
}

// A null end time is a running war, as a missing one is; a broken one is read as absent.
TEST(GroupWarRecords, ReadLenientlyAndKeepMemberOrder)
{
    GroupWarInfo war;
    from_json(engine::Json::parse(R"({"warID": 7, "dtEnd": null, "points": "many", "opponent": {"$type": "group",
        "name": "Grey Wolves"}, "members": [{"profile": {"userID": 5}}, 3, {"profile": {"userID": 6}}]})"),
        war);
    EXPECT_EQ(war.warID, 7);
    EXPECT_TRUE(war.IsActive());
    // The text "many" is no number, so points stays at 0 and the remaining fields are still read.
    EXPECT_EQ(war.points, 0);
    EXPECT_EQ(war.opponent.name(), "Grey Wolves");
    ASSERT_EQ(war.members.size(), 2u) << "an element that is no object is left out";
    // The two valid members close up around the dropped 3 and keep their relative order, so user 6
    // moves to index 1.
    EXPECT_EQ(war.members[0].profile.userID(), 5);
    EXPECT_EQ(war.members[1].profile.userID(), 6);
}

} // namespace
