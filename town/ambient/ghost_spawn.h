#pragma once

#include "town/ambient/ASpawner.h"

namespace vorlApp::town {

// The Halloween location's ghosts, kept under the spawner.
class ghost_spawn : public ASpawner {
public:
    engine::Prefab ghost;

protected:
    const engine::Prefab& ChooseTemplate() override { return ghost; }
};

} // namespace vorlApp::town
