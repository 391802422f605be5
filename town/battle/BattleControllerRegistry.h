#pragma once

#include <functional>

#include "engine/registry/Registry.h"

namespace engine {
class GameObject;
}

namespace scene {
class IBattleController;
}

namespace vorlApp::town {

class TownController;
struct BattleLocationTowns;

// Builds the scene's battle controller on the scene root's object and hands the town and each
// battle location its ITownBattleController (their battleController); the battle layer offers it.
using BattleControllerBuilder =
    std::function<scene::IBattleController&(engine::GameObject& root, TownController& town, BattleLocationTowns& locations)>;

// The one builder, installed by the battle layer's Register; the scene is built without battles
// when there is none.
engine::Registry<BattleControllerBuilder>& BattleControllerRegistry();

} // namespace vorlApp::town
