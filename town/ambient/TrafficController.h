#pragma once

#include "town/ambient/ASpawner.h"

namespace vorlApp::town {

// The town's cars: a random one of its templates at a random spawn point, kept under the spawner.
class TrafficController : public ASpawner {
public:
    std::vector<engine::Prefab> cars;

protected:
    const engine::Prefab& ChooseTemplate() override;
};

} // namespace vorlApp::town
