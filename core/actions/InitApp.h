#pragma once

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
// "lang", "v", "socketID", "globalMessageID", "groupMessageID"; then the model versions.
// Needs the application object (its device identifier and culture).
class InitApp final : public AbstractUpdate<InitAppResult> {
public:
    using Result = InitAppResult;

    explicit InitApp(const std::string& socketID);

protected:
    // Stores the new token; with an active PIN, opens the PIN entry once the UI is ready.
    void OnSuccess(const InitAppResult& result) override;
};

} // namespace vorlApp::core::actions
