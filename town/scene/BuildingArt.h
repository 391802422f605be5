#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Vector2.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vorlApp::town::art {

// The buildings of the town scenes, made in code: each type its own colours and details, growing
// in stages with its level, and a ruined form. A building stands on its origin, faces the front
// (-z) and covers its footprint (width along x, depth along z).
class BuildingArt {
public:
    static constexpr int STAGES = 4;
    static constexpr float FLOOR_HEIGHT = 0.55f;

    // The growth stages of the intact form, from level 1 on; made once per type and footprint.
    static const std::vector<std::shared_ptr<const engine::Mesh>>& Stages(std::string_view type, engine::Vector2 footprint);
    // Rubble and a broken wall on the footprint; seed varies the heaps.
    static std::shared_ptr<const engine::Mesh> Ruin(engine::Vector2 footprint, int seed);
    // A pole with a white banner, for the group colour to tint.
    static std::shared_ptr<const engine::Mesh> Flag();
    // The town wall: a front along x from x0 to x1 at z = 0 with the gate between gate0 and gate1,
    // and side walls from the front corners back to depth. Its growth stages, or the ruin.
    static const std::vector<std::shared_ptr<const engine::Mesh>>& WallStages(float x0, float x1, float gate0, float gate1, float depth);
    static std::shared_ptr<const engine::Mesh> WallRuin(float x0, float x1, float gate0, float gate1, float depth);
};

} // namespace vorlApp::town::art
