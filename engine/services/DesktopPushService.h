#pragma once

#include "engine/services/IPushService.h"

namespace engine {

// A desktop has no push provider: the service starts and delivers nothing.
class DesktopPushService final : public IPushService {
public:
    void Init(RegistrationHandler onRegistration) override;
};

} // namespace engine
