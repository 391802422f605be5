#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

#include <memory>

namespace engine {

// The shapes the scenes are built of, each centred on the origin (the plane lies in it), with
// outward normals and texture coordinates over [0, 1] per face. Segment counts below their minimum
// are raised to it.
class MeshBuilder {
public:
    static std::shared_ptr<Mesh> Box(Vector3 size = Vector3::ONE);
    // A gable roof: a prism whose ridge runs along x at the top, its slopes falling to the front
    // (-z) and back (+z) edges of the base.
    static std::shared_ptr<Mesh> Roof(Vector3 size = Vector3::ONE);
    // Facing up (+y) in the xz plane, divided into a grid of cells: smaller triangles sort better
    // against what stands on them.
    static std::shared_ptr<Mesh> Plane(Vector2 size = {10, 10}, int cellsX = 10, int cellsZ = 10);
    // Facing the -z side (a camera looking along +z) in the xy plane: a picture or a billboard.
    static std::shared_ptr<Mesh> Quad(Vector2 size = Vector2::ONE);
    // Upright (along y), smooth sides, flat caps; at least 3 segments.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 16);
    // Upright, its tip at the top; at least 3 segments.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1, int segments = 16);
    // At least 3 slices around and 2 stacks from pole to pole.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int slices = 16, int stacks = 8);
};

} // namespace engine
