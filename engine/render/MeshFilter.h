#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

// Holds the mesh that the object's MeshRenderer draws (and a MeshCollider without a mesh of its
// own hits); swapping it swaps the shape.
class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<const Mesh> mesh) : _mesh(std::move(mesh)) {}

    const std::shared_ptr<const Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

private:
    std::shared_ptr<const Mesh> _mesh;
};

} // namespace engine
