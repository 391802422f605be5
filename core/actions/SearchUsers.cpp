#include "core/actions/SearchUsers.h"

#include "core/actions/ResultReading.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, SearchUsersResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    result.users = ReadResultProfilesAs<models::profiles::IUserProfileable>(json, "users");
}

} // namespace vorlApp::core::actions
