/*
 * Adds the object's mesh to the world geometry, one AddMesh call per sub-mesh with the object's
 * transform and the renderer's property block, and adds nothing without a filter or mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/WorldGeometry.h"

namespace engine {

void MeshRenderer::Collect(WorldGeometry& geometry) const
{
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh())
        return;
    static const Material fallback;
    const auto& materials = SharedMaterials();
    const Mesh& mesh = *filter->SharedMesh();
    const Matrix4x4 localToWorld = GetTransform().LocalToWorldMatrix();
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const Material* material = &fallback;
        if (!materials.empty()) {
            // With two materials, sub-mesh 5 takes index min(5, 1) = 1. A null entry keeps the
            // fallback.
            const auto& chosen = materials[std::min(static_cast<std::size_t>(subMesh), materials.size() - 1)];
            if (chosen)
                material = chosen.get();
        }
        geometry.AddMesh(mesh, subMesh, localToWorld, *material, PropertyBlock());
    }
}

} // namespace engine
