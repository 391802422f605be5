#pragma once

#include "engine/scene/Prefab.h"

#include <vector>

namespace vorlApp::town {

class SpawnTemplates {
public:
    // A uniformly random one; an empty prefab for an empty list.
    static const engine::Prefab& Pick(const std::vector<engine::Prefab>& templates);
};

} // namespace vorlApp::town
