#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The device's push-notification service. Once started it hands over the device's registration id
// (with the name of the provider that issued it), now and whenever the provider issues a new one;
// the game sends it to its server. Received notifications are the system's business, not the
// game's. Deliveries run on the main thread.
class IPushService {
public:
    using RegistrationHandler = std::function<void(const std::string& providerName, const std::string& registrationId)>;

    virtual ~IPushService() = default;
    virtual void Init(RegistrationHandler onRegistration) = 0;
};

// The process-wide push service. Until the application installs one, the desktop service is used.
class PushServices {
public:
    static IPushService& Instance();
    // Replaces the process-wide service (tests install a fake); returns the previous one.
    static std::shared_ptr<IPushService> SetInstance(std::shared_ptr<IPushService> service);
};

} // namespace engine
