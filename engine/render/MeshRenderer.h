#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter, sub-mesh i with material i (the last material for
// sub-meshes beyond them, a white one when there is none).
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    void Collect(WorldGeometry& geometry) const override;
};

} // namespace engine
