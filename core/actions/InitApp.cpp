/*
 * Builds the opening request and handles how it ends. Both constructors add their own identity
 * fields first and then share one helper for the rest, which keeps the wire order the same. A
 * successful answer updates the stored token and may lead to the PIN page. The four failure
 * handlers each turn their case into one sentence and pass it to the same optional delegate.
 */
#include "core/actions/InitApp.h"

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Version.h"
#include "core/App.h"
#include "core/DeviceIdentifier.h"
#include "core/HttpSocketResponse.h"
#include "core/UserInterface.h"
#include "engine/platform/DeviceServices.h"
#include "models/chat/Chat.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, InitAppResult& result)
{
    from_json(json, static_cast<actions::Result&>(result));
    engine::ReadInto(json, "hasActivePin", result.hasActivePin);
    engine::ReadInto(json, "token", result.token);
}

InitApp::InitApp(const std::string& socketID) : AbstractUpdate<InitAppResult>("initApp")
{
    SetDeparture(Departure::AtOnce);
    App* app = App::instance();
    // Checked before the dereference below, because the identity fields of this form come from the
    // device identifier.
    if (!app || !app->deviceIdentifier)
        throw InvalidOperationException("initApp needs the application's device identifier");
    const DeviceIdentifier& device = *app->deviceIdentifier;
    AddField("udid", device.GetUdid());
    AddField("udidType", device.GetUdidType());
    AddClientFields(engine::DeviceServices::Instance().DeviceName(), device.GetToken(), socketID);
}

InitApp::InitApp(const WebHost& host, const std::string& socketID) : AbstractUpdate<InitAppResult>("initApp")
{
    SetDeparture(Departure::AtOnce);
    AddField("accessToken", host.accessToken);
    AddClientFields(WEB_HOST_DEVICE_NAME, "", socketID);
}

void InitApp::AddClientFields(const std::string& deviceName, const std::string& token, const std::string& socketID)
{
    AddField("platform", App::PLATFORM);
    AddField("deviceName", deviceName);
    AddField("deviceModel", engine::DeviceServices::Instance().DeviceModel());
    AddField("token", token);
    AddField("lang", App::Culture().TwoLetterLanguage());
    AddField("v", AppVersion());
    AddField("socketID", socketID);
    // The highest message ids are read while the request is being built, so an object built early
    // and kept would report old ones.
    AddField("globalMessageID", models::chat::Chat::GetMaxMessageID(models::chat::Chat::CHANNEL_GLOBAL));
    AddField("groupMessageID", models::chat::Chat::GetMaxMessageID(models::chat::Chat::CHANNEL_GROUP));
}

void InitApp::OnSuccess(const InitAppResult& result)
{
    // The web host's constructor does not insist on an application object, so a missing one is
    // accepted here and the token is just not stored.
    if (App* app = App::instance(); app && app->deviceIdentifier)
        app->deviceIdentifier->MaybeUpdate(result.token);
    // The callback captures nothing, so it does not depend on this request still existing when the
    // UI becomes ready.
    if (result.hasActivePin)
        App::WhenUiReady([] { UserInterface::Instance().ShowFullscreen("enterPin"); });
}

InitApp& InitApp::SetOnFailure(FailureDelegate onFailure)
{
    // A second call replaces the first delegate, and a failure that comes before any call is
    // reported to nobody.
    _onFailure = std::move(onFailure);
    return *this;
}

void InitApp::OnHttpError(const HttpSocketResponse* response)
{
    AbstractUpdate::OnHttpError(response);
    // A null response means that no answer came, so there is no status to print.
    Fail(response ? fmt::format("the server refused \"initApp\" with status {}", response->statusCode)
                  : std::string("\"initApp\" was not answered in time"));
}

void InitApp::OnJsonError(const std::exception& error)
{
    AbstractUpdate::OnJsonError(error);
    Fail(fmt::format("the answer to \"initApp\" could not be read: {}", error.what()));
}

void InitApp::OnError(const InitAppResult& result)
{
    Fail(result.msg.empty() ? std::string("the server refused \"initApp\"")
                            : fmt::format("the server refused \"initApp\": {}", result.msg));
}

void InitApp::OnBlockedOrOutdated(const InitAppResult& result)
{
    // The block is tested first: an answer that is both blocked and outdated is reported as
    // blocked.
    Fail(result.isBlocked ? "the server reports this account as blocked"
                          : fmt::format("the server asks for a newer client than {}", AppVersion()));
}

void InitApp::Fail(const std::string& failure) const
{
    // Calling an empty std::function would throw, and setting a delegate is optional.
    if (_onFailure)
        _onFailure(failure);
}

} // namespace vorlApp::core::actions
