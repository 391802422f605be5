#pragma once

#include "ui/feedback/AHofFeedback.h"

namespace scene::ui {

// The group's place in the monthly hall of fame.
class GroupHofFeedback final : public AHofFeedback {
public:
    static constexpr const char* TYPE_NAME = "GroupHofFeedback";

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
};

} // namespace scene::ui
