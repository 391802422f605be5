/*
 * Delivers the player's new challenge rank to the subscribers of its class, as a single number.
 */
#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "challengeRankUpEvent": the player climbed the challenge ladder.
class ChallengeRankUpEvent final : public AServerEvent<ChallengeRankUpEvent> {
public:
    static constexpr const char* TYPE_NAME = "challengeRankUpEvent";
    using OnChallengeRankUpEventEventDelegate = std::function<void(const ChallengeRankUpEvent&)>;

    // Stays 0 when the payload has no usable number, so a handler cannot take 0 as a rank the
    // server sent.
    int newRank = 0;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("newRank", event.newRank);
    };
};

} // namespace vorlApp::core::serverEvent
