/*
 * Decodes the player search answer into typed profiles.
 */
#include "core/actions/SearchUsers.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, SearchUsersResult& result)
{
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    // Unlike ReadMember, this throws on a bad profile, so the whole answer fails and no warning is
    // logged.
    result.users = ReadResultProfilesAs<models::profiles::IUserProfileable>(json, "users");
    LogLeftOutValues("searchUsers", issues);
}

} // namespace vorlApp::core::actions
