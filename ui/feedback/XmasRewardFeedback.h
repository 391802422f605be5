#pragma once

#include "ui/feedback/ASeasonRewardFeedback.h"

namespace scene::ui {

// The reward of the Xmas event: a booster, a duration item or an avatar item.
class XmasRewardFeedback final : public ASeasonRewardFeedback {
public:
    static constexpr const char* TYPE_NAME = "XmasRewardFeedback";

    XmasRewardFeedback();

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
};

} // namespace scene::ui
