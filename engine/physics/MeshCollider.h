#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

// The triangles of a mesh, hit from either side: its own mesh, or else the one of the object's
// MeshFilter at the time of the ray.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh) : _mesh(std::move(mesh)) {}

    const std::shared_ptr<const Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

protected:
    bool LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const override;

private:
    std::shared_ptr<const Mesh> _mesh;
};

} // namespace engine
