#include "core/actions/GetGroupWarInfo.h"

#include <cstdint>
#include <tuple>

#include "core/actions/ResultReading.h"
#include "engine/codec/Iso8601.h"

namespace vorlApp::core::actions {
namespace {

// The best member of both sides by `key`, a tuple that compares higher for the better member;
// among equals the earlier one in allMembers() wins. The lowest user id ranks first, so it enters
// the keys negated, as a 64-bit number: the negation of the lowest 32-bit id does not fit.
template<class Key>
std::optional<GroupWarMemberStats> Pick(const GroupWarInfo& info, Key key)
{
    std::optional<GroupWarMemberStats> best;
    auto consider = [&](const std::vector<GroupWarMemberStats>& side) {
        for (const GroupWarMemberStats& member : side)
            if (!best || key(member) > key(*best))
                best = member;
    };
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

std::optional<GroupWarMemberStats> GroupWarInfo::GetMVP() const
{
    return Pick(*this, [](const GroupWarMemberStats& m) {
        return std::tuple(m.points, m.killed, -std::int64_t(m.profile.userID()));
    });
}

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
    ReadRecord(json, "profile", stats.profile);
    engine::ReadInto(json, "points", stats.points);
    engine::ReadInto(json, "killed", stats.killed);
    engine::ReadInto(json, "lost", stats.lost);
    engine::ReadInto(json, "ops", stats.ops);
}

void from_json(const engine::Json& json, GroupWarInfo& info)
{
    engine::ReadInto(json, "warID", info.warID);
    engine::ReadInto(json, "dtStart", info.dtStart);
    info.dtEnd = engine::ReadOptional<engine::DateTime>(json, "dtEnd");
    ReadRecord(json, "opponent", info.opponent);
    engine::ReadInto(json, "hofPoints", info.hofPoints);
    engine::ReadInto(json, "opponentHofPoints", info.opponentHofPoints);
    engine::ReadInto(json, "points", info.points);
    engine::ReadInto(json, "opponentPoints", info.opponentPoints);
    ReadRecords(json, "members", info.members);
    ReadRecords(json, "opponentMembers", info.opponentMembers);
}

void from_json(const engine::Json& json, GetGroupWarInfoResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    ReadRecord(json, "warInfo", result.warInfo);
}

} // namespace vorlApp::core::actions
