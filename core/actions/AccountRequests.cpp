/*
 * Turns each account operation into a wire name plus form fields, filled in by the constructors
 * without checking the values. Sending, decoding and callbacks are inherited; only the logout and
 * reset requests add a success step, which quits the application. The order of the AddField calls
 * is the order on the wire.
 */
#include "core/actions/AccountRequests.h"

#include "engine/platform/DeviceServices.h"

namespace vorlApp::core::actions {

AddCredentials::AddCredentials(const std::string& email) : AbstractUpdate<DefaultResult>("addCredentials")
{
    AddField("email", email);
}

AddCredentialsFacebook::AddCredentialsFacebook(const std::string& facebookToken)
    : AbstractUpdate<DefaultResult>("addCredentialsFacebook")
{
    AddField("facebookToken", facebookToken);
}

AddDeviceWithFacebook::AddDeviceWithFacebook(const std::string& facebookToken)
    : AbstractUpdate<DefaultResult>("addDeviceWithFacebook")
{
    AddField("facebookToken", facebookToken);
}

AddDeviceWithPin::AddDeviceWithPin(const std::string& pin) : AbstractUpdate<DefaultResult>("addDeviceWithPin")
{
    AddField("pin", pin);
}

CreateCredentials::CreateCredentials(const std::string& email, const std::string& password)
    : AbstractUpdate<DefaultResult>("createCredentials")
{
    AddField("email", email);
    AddField("password", password);
}

// Has no success hook, so the application keeps running unless the caller's callback ends it.
DeleteUser::DeleteUser() : AbstractUpdate<DefaultResult>("deleteUser") {}

LogoutUser::LogoutUser() : AbstractUpdate<DefaultResult>("logoutUser") {}

// Not reached for an error result or a blocked or outdated answer, so the application stays open
// then.
void LogoutUser::OnSuccess(const DefaultResult&)
{
    engine::DeviceServices::Instance().Quit();
}

ModifyUser::ModifyUser(const std::string& param, const std::string& value)
    : AbstractUpdate<DefaultResult>("modifyUser")
{
    // ModifyUser("name", "Ann") sends action=modifyUser, field=name, value=Ann: the first argument
    // travels as a value, not as a field name.
    AddField("field", param);
    AddField("value", value);
}

RequestSupport::RequestSupport(const std::string& email, const std::string& category, const std::string& subcategory,
    const std::string& message)
    : AbstractUpdate<DefaultResult>("requestSupport")
{
    // All four arguments are strings, so a swapped pair still compiles; match them by name.
    AddField("email", email);
    AddField("message", message);
    AddField("category", category);
    AddField("subcategory", subcategory);
}

ResetUser::ResetUser() : AbstractUpdate<DefaultResult>("resetUser") {}

void ResetUser::OnSuccess(const DefaultResult& result)
{
    AbstractUpdate<DefaultResult>::OnSuccess(result);
    engine::DeviceServices::Instance().Quit();
}

SendDevicePin::SendDevicePin(const std::string& email) : AbstractUpdate<DefaultResult>("sendDevicePin")
{
    AddField("email", email);
}

SubmitReviewFeedback::SubmitReviewFeedback(const std::string& feedback)
    : AbstractUpdate<DefaultResult>("submitReviewFeedback")
{
    AddField("feedback", feedback);
}

Refresh::Refresh() : AbstractUpdate<DefaultResult>("refresh") {}

} // namespace vorlApp::core::actions
