#pragma once

#include "ui/feedback/AbstractFeedback.h"

namespace scene::ui {

// The challenge ladder is open; its content is fixed.
class UnlockChallengeFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "UnlockChallengeFeedback";

    UnlockChallengeFeedback();

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
};

} // namespace scene::ui
