/*
 * Carries the player's own result in a happening, where HappeningEndEvent carries the winner's.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "happeningWinEvent": the player placed in a happening.
class HappeningWinEvent final : public AServerEvent<HappeningWinEvent> {
public:
    static constexpr const char* TYPE_NAME = "happeningWinEvent";
    using OnHappeningWinEventDelegate = std::function<void(const HappeningWinEvent&)>;

    std::string type;
    // 0 is also what a missing "pos" leaves behind, so it does not by itself tell that a position
    // was sent.
    int pos = 0;
    int coins = 0;
    int score = 0;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("type", event.type);
        member("pos", event.pos);
        member("coins", event.coins);
        member("score", event.score);
    };
};

} // namespace vorlApp::core::serverEvent
