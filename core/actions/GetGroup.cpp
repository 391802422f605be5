/*
 * Reads the answer of the group request: the base answer fields first, then the group with its
 * profile part and its further fields.
 */
#include "core/actions/GetGroup.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GroupProfileModel& model)
{
    // Both base parts read the same JSON object. The cast picks the base's reader; without it this
    // function would call itself without end.
    from_json(json, static_cast<models::profiles::GroupProfile&>(model));
    model.ReadGroupProfileable(json);
}

void from_json(const engine::Json& json, GetGroupResult& result)
{
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "group", result.group);
    LogLeftOutValues("getGroup", issues);
}

} // namespace vorlApp::core::actions
