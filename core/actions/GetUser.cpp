#include "core/actions/GetUser.h"

#include "core/actions/ResultReading.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetUserResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    result.user = ReadResultProfileAs<models::profiles::IUserProfileable>(json, "user");
}

} // namespace vorlApp::core::actions
