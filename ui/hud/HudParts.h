#pragma once

#include <functional>

#include "engine/registry/Registry.h"

namespace engine {
class GameObject;
}

namespace scene::ui {

class HeadUpDisplayController;

// Builds a part of the HUD that a feature folder offers into its place: the place's object
// (stretched over its parent, hidden until the HUD shows it) and the HUD's root. The places, by
// the name they are registered under: "BuildingMenu", "GroupWarCountdown", "GroupWarStandings",
// "BattlePlayHUD", "BattleStartHUD", "BattleDefenseHUD", "MapHUD", "IntroHUD", and "PaymentOffer" in
// the top left corner, which its part shows itself.
using HudPartBuilder = std::function<void(engine::GameObject& place, HeadUpDisplayController& hud)>;

engine::Registry<HudPartBuilder>& HudPartRegistry();

} // namespace scene::ui
