#include "core/actions/GetGroup.h"

#include <fmt/format.h>

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"
#include "engine/platform/Log.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GroupProfileModel& model)
{
    from_json(json, static_cast<models::profiles::GroupProfile&>(model));
    engine::JsonIssues issues;
    engine::ReadMember(json, "rankPoints", model._rankPoints);
    engine::ReadMember(json, "members", model.members);
    engine::ReadMember(json, "profileText", model._profileText);
    engine::ReadMember(json, "motd", model._motd);
    engine::ReadMember(json, "applying", model._applying);
    engine::ReadMember(json, "searching", model._searching);
    engine::ReadMember(json, "achievements", model._achievements);
    engine::ReadMember(json, "groupWarsTotal", model._groupWarsTotal);
    engine::ReadMember(json, "groupWarsWon", model._groupWarsWon);
    if (issues.Count() > 0)
        engine::Log::Warning(fmt::format("getGroup: {} values that do not read were left out", issues.Count()));
}

void from_json(const engine::Json& json, GetGroupResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    ReadRecord(json, "group", result.group);
}

} // namespace vorlApp::core::actions
