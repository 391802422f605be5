#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "models/profiles/IUserProfileable.h"

namespace vorlApp::core::actions {

struct SearchUsersResult : DefaultResult {
    // "$type"-tagged, in the server's order.
    std::vector<std::shared_ptr<const models::profiles::IUserProfileable>> users;
};

// Throws engine::CodecError for a profile the "$type" table cannot read or that is no full player
// profile.
void from_json(const engine::Json& json, SearchUsersResult& result);

// "searchUsers" (GET): "name", the text as typed.
class SearchUsers final : public AbstractUpdate<SearchUsersResult> {
public:
    using Result = SearchUsersResult;

    explicit SearchUsers(const std::string& searchTerm)
        : AbstractUpdate<SearchUsersResult>("searchUsers", HttpMethod::Get)
    {
        AddField("name", std::string_view(searchTerm));
    }
};

} // namespace vorlApp::core::actions
