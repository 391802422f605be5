#pragma once

#include "engine/event/Event.h"
#include "engine/scene/Vector2.h"

#include <cstdint>
#include <string>

namespace vorlApp::town {

// What the player sees and hears when collected wares reach the town's stores: the collect sound
// and the flyer of the amount from the tapped point (a screen point, which is also the HUD
// canvas's world point) to its counter on the HUD. Collected announces each collection.
class WaresFeedback {
public:
    static void Play(const std::string& resource, std::int32_t amount, engine::Vector2 from);

    static inline engine::Event<const std::string&, std::int32_t, engine::Vector2> Collected{"WaresFeedback.Collected"};
};

} // namespace vorlApp::town
