#pragma once

#include <functional>
#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/Result.h"

namespace vorlApp::core::actions {

struct InitAppResult : Result {
    // The account is protected by a PIN that this device has not entered yet.
    bool hasActivePin = false;
    // The login token that replaces the stored one.
    std::string token;
};

void from_json(const engine::Json& json, InitAppResult& result);

// "initApp", the opening request the link sends on every connect. Fields after "action": "udid",
// "udidType", "platform" (11: the Android variant, which this build presents itself as),
// "deviceName", "deviceModel", "token" (the stored login token for this device, else empty),
// "lang", "v", "socketID", "globalMessageID", "groupMessageID"; then the model versions. It goes
// out before the link is ready, since it is what makes the link ready.
class InitApp final : public AbstractUpdate<InitAppResult> {
public:
    using Result = InitAppResult;

    // The form of a game hosted in a web page, which signs in with the host's access token.
    struct WebHost {
        std::string accessToken;
    };
    // The web host's device name.
    static constexpr const char* WEB_HOST_DEVICE_NAME = "FacebookCanvas";

    // Needs the application object's device identifier.
    explicit InitApp(const std::string& socketID);
    // The web host's form: "accessToken" in place of "udid" and "udidType", the device name
    // "FacebookCanvas" and an empty "token"; the other fields as above. This client does not send
    // it.
    InitApp(const WebHost& host, const std::string& socketID);

    // Told, after the usual error handling, how the request failed, in words for a person
    // ("the server refused \"initApp\" with status 500"): the link keeps it, so that a run that
    // never got a session can say why.
    using FailureDelegate = std::function<void(const std::string& failure)>;
    InitApp& SetOnFailure(FailureDelegate onFailure);

    void OnHttpError(const HttpSocketResponse* response) override;
    void OnJsonError(const std::exception& error) override;

protected:
    // Stores the new token; with an active PIN, opens the PIN entry once the UI is ready.
    void OnSuccess(const InitAppResult& result) override;
    void OnError(const InitAppResult& result) override;
    void OnBlockedOrOutdated(const InitAppResult& result) override;

private:
    // The fields after the device's identity, in wire order.
    void AddClientFields(const std::string& deviceName, const std::string& token, const std::string& socketID);
    void Fail(const std::string& failure) const;

    FailureDelegate _onFailure;
};

} // namespace vorlApp::core::actions
