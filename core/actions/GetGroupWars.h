#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "engine/platform/Time.h"
#include "models/profiles/GroupProfile.h"

namespace vorlApp::core::actions {

// One line of the group's war list.
struct GroupWarEntry {
    std::int32_t warID = 0;
    models::profiles::GroupProfile opponent;
    engine::DateTime dtStart{};
    // None while the war runs.
    std::optional<engine::DateTime> dtEnd;
    std::int32_t points = 0;
    std::int32_t opponentPoints = 0;

    bool IsActive() const { return !dtEnd.has_value(); }
    // Only an ended war can be won, and equal points are no victory.
    bool IsVictory() const { return dtEnd.has_value() && points > opponentPoints; }
};

struct GetGroupWarsResult : DefaultResult {
    // In the server's order.
    std::vector<GroupWarEntry> groupWars;
};

void from_json(const engine::Json& json, GroupWarEntry& entry);
void from_json(const engine::Json& json, GetGroupWarsResult& result);

// "getGroupWars" (GET), no fields: the wars of the player's group.
class GetGroupWars final : public AbstractUpdate<GetGroupWarsResult> {
public:
    using GroupWarEntry = actions::GroupWarEntry;
    using Result = GetGroupWarsResult;

    GetGroupWars() : AbstractUpdate<GetGroupWarsResult>("getGroupWars", HttpMethod::Get) {}
};

} // namespace vorlApp::core::actions
