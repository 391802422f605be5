/*
 * Chooses the mesh for a building's level and, when the stage changes, swaps it in and fits the
 * hit box to its bounds.
 */
#include "town/BuildingModel.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>

namespace vorlApp::town {

int BuildingModel::StageOf(int level) const
{
    if (stages.empty())
        return -1;
    const int perStage = std::max(1, levelsPerStage);
    // With 4 levels per stage, level 4 gives stage 0 and level 5 stage 1; higher levels stop at
    // the last stage.
    return std::clamp((level - 1) / perStage, 0, static_cast<int>(stages.size()) - 1);
}

void BuildingModel::ShowLevel(int level)
{
    const int stage = StageOf(level);
    if (stage < 0 || stage == _shown)
        return;
    _shown = stage;
    const std::shared_ptr<const engine::Mesh>& mesh = stages[static_cast<std::size_t>(stage)];
    if (filter)
        filter->SetSharedMesh(mesh);
    if (hitBox && mesh) {
        const engine::Bounds& bounds = mesh->GetBounds();
        hitBox->SetCenter(bounds.center);
        hitBox->SetSize(bounds.Size());
    }
}

} // namespace vorlApp::town
