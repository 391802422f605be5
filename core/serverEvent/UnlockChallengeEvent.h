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

    std::string changeType;
};

void from_json(const engine::Json& json, UnlockChallengeEvent& event);

} // namespace vorlApp::core::serverEvent
