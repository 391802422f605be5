#pragma once

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class WorldGeometry;

// Something drawn in 3D by the cameras whose culling mask holds its object's layer: the base of
// mesh and sprite renderers. Its materials are shared; GetMaterial / Materials give the renderer its
// own copies on first use, so that changing them changes only this renderer. A property block
// overrides "_Color" and "_MainTex" of every material for this renderer alone.
class Renderer : public Component {
public:
    ~Renderer() override;

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material, or null.
    std::shared_ptr<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own copies of its materials, made on the first call.
    const std::vector<std::shared_ptr<Material>>& Materials();
    // The renderer's own copy of its first material (a white one when it has none).
    Material& GetMaterial();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    // Copies the renderer's block into block.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    const MaterialPropertyBlock& PropertyBlock() const { return _block; }

    // Adds what this renderer draws for the camera that geometry is collected for.
    virtual void Collect(WorldGeometry& geometry) const = 0;

    // The enabled renderers.
    static const std::vector<Renderer*>& All();

protected:
    Renderer() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> _materials;
    bool _ownMaterials = false;
    MaterialPropertyBlock _block;
};

} // namespace engine
