/*
 * Carries one string about an unlocked challenge to the callbacks of its delegate type.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "unlockChallengeEvent": a challenge was unlocked.
class UnlockChallengeEvent final : public AServerEvent<UnlockChallengeEvent> {
public:
    static constexpr const char* TYPE_NAME = "unlockChallengeEvent";
    using OnUnlockChallengeEventDelegate = std::function<void(const UnlockChallengeEvent&)>;

    // Kept exactly as received; it is empty when the key is missing, so handlers should expect
    // that too.
    std::string changeType;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("changeType", event.changeType);
    };
};

} // namespace vorlApp::core::serverEvent
