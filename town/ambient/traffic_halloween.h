#pragma once

#include "town/ambient/ASpawner.h"

namespace vorlApp::town {

// The Halloween location's cars: like the town's, but each copy is left at the top of the scene,
// independent of the spawner.
class traffic_halloween : public ASpawner {
public:
    std::vector<engine::Prefab> cars;

protected:
    const engine::Prefab& ChooseTemplate() override;
    engine::GameObject* CopiesParent() override { return nullptr; }
};

} // namespace vorlApp::town
