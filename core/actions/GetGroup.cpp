#include "core/actions/GetGroup.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GroupProfileModel& model)
{
    from_json(json, static_cast<models::profiles::GroupProfile&>(model));
    engine::ReadMember(json, "rankPoints", model._rankPoints);
    engine::ReadMember(json, "members", model.members);
    engine::ReadMember(json, "profileText", model._profileText);
    engine::ReadMember(json, "motd", model._motd);
    engine::ReadMember(json, "applying", model._applying);
    engine::ReadMember(json, "searching", model._searching);
    engine::ReadMember(json, "achievements", model._achievements);
    engine::ReadMember(json, "groupWarsTotal", model._groupWarsTotal);
    engine::ReadMember(json, "groupWarsWon", model._groupWarsWon);
}

void from_json(const engine::Json& json, GetGroupResult& result)
{
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "group", result.group);
    LogLeftOutValues("getGroup", issues);
}

} // namespace vorlApp::core::actions
