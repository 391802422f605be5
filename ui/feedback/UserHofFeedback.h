#pragma once

#include "ui/feedback/AHofFeedback.h"

namespace scene::ui {

// The player's place in the monthly hall of fame.
class UserHofFeedback final : public AHofFeedback {
public:
    static constexpr const char* TYPE_NAME = "UserHofFeedback";

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
};

} // namespace scene::ui
