#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "askForReviewEvent": the server asks the player to rate the game.
class AskForReviewEvent final : public AServerEvent<AskForReviewEvent> {
public:
    static constexpr const char* TYPE_NAME = "askForReviewEvent";
    using OnAskForReviewEventDelegate = std::function<void(const AskForReviewEvent&)>;

    static constexpr auto MEMBERS = [](auto&, auto&&) {};
};

} // namespace vorlApp::core::serverEvent
