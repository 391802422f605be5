#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "ui/feedback/AbstractFeedback.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace scene::ui {

// A place in the monthly hall of fame and the coins won, with the badge of the place: the
// player's own or the group's.
class AHofFeedback : public AbstractFeedback {
public:
    engine::WeakRef<engine::Text> message;
    engine::WeakRef<engine::Text> amount;
    engine::WeakRef<engine::GameObject> first;
    engine::WeakRef<engine::GameObject> second;
    engine::WeakRef<engine::GameObject> third;
    engine::WeakRef<engine::GameObject> topten;

    // Switches on the badge of the place (first, second, third, else topten); the others stay as
    // they are.
    void SetData(int place, int coins, const std::string& messageID);

protected:
    AHofFeedback();
    explicit AHofFeedback(const sound::Sound* sound) : AbstractFeedback(sound) {}

    void ShowBadge(int place);
};

} // namespace scene::ui
