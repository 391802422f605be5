/*
 * Sends the typed name as a GET field and reads three flags on top of the common members.
 */
#include "core/actions/CheckNameExists.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, CheckNameExistsResult& result)
{
    // The cast picks the base overload; without it this function would call itself.
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadInto(json, "nameExists", result.nameExists);
    engine::ReadInto(json, "credentialsExist", result.credentialsExist);
    engine::ReadInto(json, "uniquePrefix", result.uniquePrefix);
}

CheckNameExists::CheckNameExists(const std::string& username)
    : AbstractUpdate<CheckNameExistsResult>("checkNameExists", HttpMethod::Get)
{
    AddField("name", username);
}

} // namespace vorlApp::core::actions
