#include "core/actions/SearchGroup.h"

#include "core/actions/ResultReading.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, SearchGroupInfo& info)
{
    from_json(json, static_cast<models::profiles::GroupProfile&>(info));
    engine::ReadInto(json, "score", info.score);
}

void from_json(const engine::Json& json, SearchGroupResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    ReadRecords(json, "groups", result.groups);
}

} // namespace vorlApp::core::actions
