/*
 * Decodes the group search answer, reading each found group as a profile plus its score.
 */
#include "core/actions/SearchGroup.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, SearchGroupInfo& info)
{
    // The cast selects the base overload; without it this function would call itself endlessly.
    from_json(json, static_cast<models::profiles::GroupProfile&>(info));
    engine::ReadMember(json, "score", info.score);
}

void from_json(const engine::Json& json, SearchGroupResult& result)
{
    // Declared before the reads so that it counts their failures.
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "groups", result.groups);
    LogLeftOutValues("searchGroups", issues);
}

} // namespace vorlApp::core::actions
