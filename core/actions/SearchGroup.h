#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "models/profiles/GroupProfile.h"

namespace vorlApp::core::actions {

// A group found by the search, with its search score.
class SearchGroupInfo : public models::profiles::GroupProfile {
public:
    std::int32_t score = 0;
};

struct SearchGroupResult : DefaultResult {
    // In the server's order.
    std::vector<SearchGroupInfo> groups;
};

// The members of a group profile and "score".
void from_json(const engine::Json& json, SearchGroupInfo& info);
void from_json(const engine::Json& json, SearchGroupResult& result);

// "searchGroups" (GET): "name", the search term as typed (empty allowed).
class SearchGroup final : public AbstractUpdate<SearchGroupResult> {
public:
    using GroupInfo = SearchGroupInfo;
    using Result = SearchGroupResult;

    explicit SearchGroup(const std::string& searchTerm)
        : AbstractUpdate<SearchGroupResult>("searchGroups", HttpMethod::Get)
    {
        AddField("name", std::string_view(searchTerm));
    }
};

} // namespace vorlApp::core::actions
