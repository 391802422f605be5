/*
 * Reads the shared result fields, then the "user" member as a full player profile; a codec error
 * thrown there passes on to the caller.
 */
#include "core/actions/GetUser.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetUserResult& result)
{
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    result.user = ReadResultProfileAs<models::profiles::IUserProfileable>(json, "user");
    LogLeftOutValues("user profile", issues);
}

} // namespace vorlApp::core::actions
