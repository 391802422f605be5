#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "achievementEvent": an achievement reached a new stage.
class AchievementEvent final : public AServerEvent<AchievementEvent> {
public:
    static constexpr const char* TYPE_NAME = "achievementEvent";
    using OnAchievementEventDelegate = std::function<void(const AchievementEvent&)>;
};

} // namespace vorlApp::core::serverEvent
