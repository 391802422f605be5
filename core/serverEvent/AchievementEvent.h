#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "models/types/Achievement.h"

namespace vorlApp::core::serverEvent {

// "achievementEvent": an achievement reached a new stage.
class AchievementEvent final : public AServerEvent<AchievementEvent> {
public:
    static constexpr const char* TYPE_NAME = "achievementEvent";
    using OnAchievementEventDelegate = std::function<void(const AchievementEvent&)>;

    // The achievement and the stage just reached, counted from 1.
    models::types::Achievement achievement;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("achievement", event.achievement);
    };
};

} // namespace vorlApp::core::serverEvent
