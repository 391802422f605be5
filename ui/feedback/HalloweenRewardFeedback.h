#pragma once

#include "ui/feedback/ASeasonRewardFeedback.h"

namespace scene::ui {

// The reward of the Halloween event: a booster, a duration item, an avatar item, a town
// decoration or a bike item.
class HalloweenRewardFeedback final : public ASeasonRewardFeedback {
public:
    static constexpr const char* TYPE_NAME = "HalloweenRewardFeedback";

    HalloweenRewardFeedback();

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
};

} // namespace scene::ui
