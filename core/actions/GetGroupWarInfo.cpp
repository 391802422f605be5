/*
 * Reads a group war with the members of both sides and picks the outstanding ones for the result
 * pages. The result reader calls the war reader, which fills the two member lists. The three picks
 * share one search over those lists and differ only in the order of values in their keys. They
 * compute on each call and keep nothing, so they reflect the lists as they are then.
 */
#include "core/actions/GetGroupWarInfo.h"

#include <cstdint>
#include <tuple>

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {
namespace {

// The best member of both sides by `key`, a tuple that compares higher for the better member;
// among equals the earlier one in allMembers() wins. The lowest user id ranks first, so it enters
// the keys negated, as a 64-bit number: the negation of the lowest 32-bit id does not fit.
template<class Key>
std::optional<GroupWarMemberStats> Pick(const GroupWarInfo& info, Key key)
{
    std::optional<GroupWarMemberStats> best;
    // `best` is captured by reference, so the second side competes against the winner of the
    // first. The strict comparison keeps the earlier member when keys are equal.
    auto consider = [&](const std::vector<GroupWarMemberStats>& side) {
        for (const GroupWarMemberStats& member : side)
            if (!best || key(member) > key(*best))
                best = member;
    };
    // Own side first, the order of allMembers(), but without building its joined copy.
    consider(info.members);
    consider(info.opponentMembers);
    return best;
}

} // namespace

std::vector<GroupWarMemberStats> GroupWarInfo::allMembers() const
{
    std::vector<GroupWarMemberStats> all = members;
    all.insert(all.end(), opponentMembers.begin(), opponentMembers.end());
    return all;
}

// Tuples compare from left to right, so a later value counts only when those before it are equal.
// With 50 points and 3 kills each, users 7 and 9 give (50, 3, -7) and (50, 3, -9); -7 is higher,
// so user 7 is picked.
std::optional<GroupWarMemberStats> GroupWarInfo::GetMVP() const
{
    return Pick(*this, [](const GroupWarMemberStats& m) {
        return std::tuple(m.points, m.killed, -std::int64_t(m.profile.userID()));
    });
}

// Kills lead here: 9 kills with 10 points beat 8 kills with 90 points.
std::optional<GroupWarMemberStats> GroupWarInfo::GetMostDangerous() const
{
    return Pick(*this, [](const GroupWarMemberStats& m) {
        return std::tuple(m.killed, m.points, -std::int64_t(m.profile.userID()));
    });
}

std::optional<GroupWarMemberStats> GroupWarInfo::GetMostActive() const
{
    return Pick(*this, [](const GroupWarMemberStats& m) {
        return std::tuple(m.ops, m.points, -std::int64_t(m.profile.userID()));
    });
}

void from_json(const engine::Json& json, GroupWarMemberStats& stats)
{
    engine::ReadMember(json, "profile", stats.profile);
    engine::ReadMember(json, "points", stats.points);
    engine::ReadMember(json, "killed", stats.killed);
    engine::ReadMember(json, "lost", stats.lost);
    engine::ReadMember(json, "ops", stats.ops);
}

void from_json(const engine::Json& json, GroupWarInfo& info)
{
    engine::ReadMember(json, "warID", info.warID);
    engine::ReadMember(json, "dtStart", info.dtStart);
    engine::ReadMember(json, "dtEnd", info.dtEnd);
    engine::ReadMember(json, "opponent", info.opponent);
    engine::ReadMember(json, "hofPoints", info.hofPoints);
    engine::ReadMember(json, "opponentHofPoints", info.opponentHofPoints);
    engine::ReadMember(json, "points", info.points);
    engine::ReadMember(json, "opponentPoints", info.opponentPoints);
    engine::ReadMember(json, "members", info.members);
    engine::ReadMember(json, "opponentMembers", info.opponentMembers);
}

void from_json(const engine::Json& json, GetGroupWarInfoResult& result)
{
    // Stands before the reads so that values left out on the way are counted by the time they are
    // logged.
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "warInfo", result.warInfo);
    LogLeftOutValues("getGroupWarInfo", issues);
}

} // namespace vorlApp::core::actions
