#pragma once

#include <string>

#include "ui/feedback/AHofFeedback.h"

namespace scene::ui {

// The player's place in a happening that ended, the coins won and the medal of the place.
class HappeningWinFeedback final : public AHofFeedback {
public:
    static constexpr const char* TYPE_NAME = "HappeningWinFeedback";

    HappeningWinFeedback();

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    void SetData(const std::string& type, int pos, int coins, int score);
};

} // namespace scene::ui
