#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "unlockChallengeEvent": a challenge was unlocked.
class UnlockChallengeEvent final : public AServerEvent<UnlockChallengeEvent> {
public:
    static constexpr const char* TYPE_NAME = "unlockChallengeEvent";
    using OnUnlockChallengeEventDelegate = std::function<void(const UnlockChallengeEvent&)>;
};

} // namespace vorlApp::core::serverEvent
