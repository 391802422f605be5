#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::town {
class TownController;
struct BattleLocationTowns;
} // namespace vorlApp::town

namespace battle {

class BattleController;

// Builds the scene's battle controller on the scene root's object and a battle field in the own
// town and in each battle location: where its camera's start pose looks at the ground, the two
// sides' three formations, the setup's slots, the spawn points, the walking graph between them,
// the actors' templates and the label canvas; each view gets its location controller.
class BattleFieldBuilder {
public:
    static BattleController& Build(engine::GameObject& root, vorlApp::town::TownController& town, vorlApp::town::BattleLocationTowns& locations);
};

} // namespace battle
