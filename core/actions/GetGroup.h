#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/Group.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/GroupProfileableFields.h"
#include "models/types/Achievement.h"

namespace vorlApp::core::actions {

// Another group in full, as its profile page shows it: the group profile with its members, texts,
// achievements and war record.
class GroupProfileModel : public models::profiles::GroupProfile, public models::profiles::GroupProfileableFields {
public:
    // The members of a group profile and "rankPoints", "members", "profileText", "motd",
    // "applying", "searching", "achievements", "groupWarsTotal", "groupWarsWon". Values that do
    // not read are left out and counted (engine::JsonIssues); a member's group profile that cannot
    // be read throws engine::CodecError.
    friend void from_json(const engine::Json& json, GroupProfileModel& model);
};

struct GetGroupResult : DefaultResult {
    GroupProfileModel group;
};

void from_json(const engine::Json& json, GetGroupResult& result);

// "getGroup" (GET): "groupID".
class GetGroup final : public AbstractUpdate<GetGroupResult> {
public:
    using Result = GetGroupResult;

    explicit GetGroup(std::int32_t groupID) : AbstractUpdate<GetGroupResult>("getGroup", HttpMethod::Get)
    {
        AddField("groupID", groupID);
    }
};

} // namespace vorlApp::core::actions
