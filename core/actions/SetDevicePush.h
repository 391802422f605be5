#pragma once

#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// "setDevicePush": the device's push registration id. Fields after "action": "providerName",
// "registrationId".
class SetDevicePush final : public AbstractUpdate<DefaultResult> {
public:
    SetDevicePush(const std::string& providerName, const std::string& registrationId)
        : AbstractUpdate<DefaultResult>("setDevicePush")
    {
        AddField("providerName", std::string_view(providerName));
        AddField("registrationId", std::string_view(registrationId));
    }
};

} // namespace vorlApp::core::actions
