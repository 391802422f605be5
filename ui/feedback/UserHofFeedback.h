#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace scene::ui {

// The player's place in the monthly hall of fame and the coins won, with the badge of the place.
class UserHofFeedback final : public AbstractFeedback {
public:
    static constexpr const char* TYPE_NAME = "UserHofFeedback";

    UserHofFeedback();

    engine::WeakRef<engine::Text> message;
    engine::WeakRef<engine::Text> amount;
    engine::WeakRef<engine::GameObject> first;
    engine::WeakRef<engine::GameObject> second;
    engine::WeakRef<engine::GameObject> third;
    engine::WeakRef<engine::GameObject> topten;

    AbstractFeedback& InitFromEvent(const vorlApp::core::serverEvent::IServerEvent& e) override;
    // Switches on the badge of the place (first, second, third, else topten); the others stay as
    // they are.
    void SetData(int place, int coins, const std::string& messageID);
};

} // namespace scene::ui
