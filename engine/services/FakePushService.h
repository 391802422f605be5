#pragma once

#include <vector>

#include "engine/services/IPushService.h"

namespace engine {

// A push service for tests: the test delivers registration ids when it likes.
class FakePushService final : public IPushService {
public:
    void Init(RegistrationHandler onRegistration) override
    {
        ++_initCount;
        _handlers.push_back(std::move(onRegistration));
    }

    // Hands the id to every handler that Init received.
    void Deliver(const std::string& providerName, const std::string& registrationId)
    {
        auto handlers = _handlers;
        for (auto& handler : handlers)
            if (handler)
                handler(providerName, registrationId);
    }

    int InitCount() const { return _initCount; }

private:
    std::vector<RegistrationHandler> _handlers;
    int _initCount = 0;
};

} // namespace engine
