#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "challengeRankUpEvent": the player climbed the challenge ladder.
class ChallengeRankUpEvent final : public AServerEvent<ChallengeRankUpEvent> {
public:
    static constexpr const char* TYPE_NAME = "challengeRankUpEvent";
    using OnChallengeRankUpEventEventDelegate = std::function<void(const ChallengeRankUpEvent&)>;
};

} // namespace vorlApp::core::serverEvent
