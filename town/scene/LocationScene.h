#pragma once

#include "engine/scene/Color.h"

namespace engine {
class GameObject;
}

namespace vorlApp::town {

class ABattleLocationTown;
enum class BattleLocation;

// The small town of a battle location, built like the own town's: ground, a square where the
// battle takes place (where the location's camera poses look), buildings round it, trees, and for
// the Halloween boss its decorations, group-coloured cars and patch, ghosts and traffic.
class LocationScene {
public:
    // The ground lies this far below the location's origin, under its cameras' poses.
    static constexpr float GROUND_Y = -0.8f;

    static void Build(engine::GameObject& parent, BattleLocation location, ABattleLocationTown& view);
    static engine::Color SkyOf(BattleLocation location);
};

} // namespace vorlApp::town
