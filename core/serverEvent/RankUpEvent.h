/*
 * Carries the rank the player has reached to the callbacks of its delegate type.
 */
#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "rankUpEvent": the player reached a new rank.
class RankUpEvent final : public AServerEvent<RankUpEvent> {
public:
    static constexpr const char* TYPE_NAME = "rankUpEvent";
    using OnRankUpEventEventDelegate = std::function<void(const RankUpEvent&)>;

    // The rank itself, not a step count; 0 is left when the key is missing.
    int newRank = 0;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("newRank", event.newRank);
    };
};

} // namespace vorlApp::core::serverEvent
