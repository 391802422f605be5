#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "engine/platform/Time.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/UserProfile.h"

namespace vorlApp::core::actions {

// One member's share of a group war.
struct GroupWarMemberStats {
    models::profiles::UserProfile profile;
    std::int32_t points = 0;
    // Units killed.
    std::int32_t killed = 0;
    // Units lost.
    std::int32_t lost = 0;
    // Operations.
    std::int32_t ops = 0;
};

// A group war seen from the player's group: both sides' points and members. Also the payload of
// the war's end push.
struct GroupWarInfo {
    std::int32_t warID = 0;
    engine::DateTime dtStart{};
    // None while the war runs.
    std::optional<engine::DateTime> dtEnd;
    models::profiles::GroupProfile opponent;
    // Hall-of-fame points.
    std::int32_t hofPoints = 0;
    std::int32_t opponentHofPoints = 0;
    std::int32_t points = 0;
    std::int32_t opponentPoints = 0;
    std::vector<GroupWarMemberStats> members;
    std::vector<GroupWarMemberStats> opponentMembers;

    bool IsActive() const { return !dtEnd.has_value(); }
    // Only an ended war can be won, and equal points are no victory.
    bool IsVictory() const { return !IsActive() && points > opponentPoints; }
    // `members`, then `opponentMembers`.
    std::vector<GroupWarMemberStats> allMembers() const;

    // The picks of the result pages, from both sides. Each is none when neither side lists a
    // member; the pages then show no pick.
    // Most points, then most kills, then the lowest user id.
    std::optional<GroupWarMemberStats> GetMVP() const;
    // Most kills, then most points, then the lowest user id.
    std::optional<GroupWarMemberStats> GetMostDangerous() const;
    // Most operations, then most points, then the lowest user id.
    std::optional<GroupWarMemberStats> GetMostActive() const;
};

struct GetGroupWarInfoResult : DefaultResult {
    GroupWarInfo warInfo;
};

void from_json(const engine::Json& json, GroupWarMemberStats& stats);
void from_json(const engine::Json& json, GroupWarInfo& info);
void from_json(const engine::Json& json, GetGroupWarInfoResult& result);

// "getGroupWarInfo" (GET): "warID".
class GetGroupWarInfo final : public AbstractUpdate<GetGroupWarInfoResult> {
public:
    using GroupWarMemberStats = actions::GroupWarMemberStats;
    using GroupWarInfo = actions::GroupWarInfo;
    using Result = GetGroupWarInfoResult;

    explicit GetGroupWarInfo(std::int32_t warID)
        : AbstractUpdate<GetGroupWarInfoResult>("getGroupWarInfo", HttpMethod::Get)
    {
        AddField("warID", warID);
    }
};

} // namespace vorlApp::core::actions
