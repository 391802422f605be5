/*
 * Carries the outcome of a finished happening: its type, a shared read-only profile of the winner
 * and a score.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "models/profiles/IUserProfile.h"

namespace vorlApp::core::serverEvent {

// "happeningEndEvent": a happening ended.
class HappeningEndEvent final : public AServerEvent<HappeningEndEvent> {
public:
    static constexpr const char* TYPE_NAME = "happeningEndEvent";
    using OnHappeningEndEventDelegate = std::function<void(const HappeningEndEvent&)>;

    std::string type;
    // None when the push named nobody.
    std::shared_ptr<const models::profiles::IUserProfile> winner;
    // Read independently of `winner`, so a score can be set while the winner is null; test the
    // pointer, not the score, before using the profile.
    int winnerScore = 0;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("type", event.type);
        member("winner", event.winner);
        member("winnerScore", event.winnerScore);
    };
};

} // namespace vorlApp::core::serverEvent
