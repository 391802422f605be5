#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {
class BoxCollider;
class MeshFilter;
} // namespace engine

namespace vorlApp::town {

// The look of a built building, which grows with its level: one mesh per stage of levelsPerStage
// levels, the last stage for every level above. The building's tap box follows the mesh.
class BuildingModel : public engine::Component {
public:
    std::vector<std::shared_ptr<const engine::Mesh>> stages;
    int levelsPerStage = 4;
    engine::MeshFilter* filter = nullptr;
    engine::BoxCollider* hitBox = nullptr;

    // The stage of a level (1 and up).
    int StageOf(int level) const;
    void ShowLevel(int level);
    int ShownStage() const { return _shown; }

private:
    int _shown = -1;
};

} // namespace vorlApp::town
