#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Color.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vorlApp::town::art {

// The sides of a block. The town's cameras all look at the town from its front (-z) and from
// above, so its buildings leave out the faces no camera can see.
enum class Sides : std::uint8_t {
    None = 0,
    Top = 1,
    Front = 2,
    Left = 4,
    Right = 8,
    Back = 16,
    Bottom = 32,
    Seen = Top | Front | Left | Right,
    All = Top | Front | Left | Right | Back | Bottom,
};
constexpr Sides operator|(Sides a, Sides b) { return Sides(std::uint8_t(a) | std::uint8_t(b)); }
constexpr bool Has(Sides set, Sides side) { return (std::uint8_t(set) & std::uint8_t(side)) != 0; }

// Puts many coloured parts together into one mesh, so that a building or a prop is one renderer:
// one colour per face through the vertex colours, which the material's colour and a tint multiply.
class MeshAssembler {
public:
    // An axis-aligned block between two corners.
    void Block(engine::Vector3 min, engine::Vector3 max, engine::Color color, Sides sides = Sides::Seen);
    // A gable roof over the block between the corners: its ridge runs along x at the top, its slopes
    // fall to the front and back edges; the gables close its ends.
    void Roof(engine::Vector3 min, engine::Vector3 max, engine::Color color);
    // A pyramid roof: four slopes to a point over the centre.
    void Pyramid(engine::Vector3 min, engine::Vector3 max, engine::Color color);
    // An upright cylinder standing on base; caps as asked.
    void Cylinder(engine::Vector3 base, float radius, float height, int segments, engine::Color color, bool top = true);
    void Cone(engine::Vector3 base, float radius, float height, int segments, engine::Color color);
    void Sphere(engine::Vector3 centre, float radius, int slices, int stacks, engine::Color color);
    // A flat rectangle facing the front (-z) at z, between two corners of x and y: a window, a sign.
    void FrontQuad(engine::Vector2 min, engine::Vector2 max, float z, engine::Color color);
    // A flat rectangle facing up at height y.
    void FlatQuad(engine::Vector2 minXZ, engine::Vector2 maxXZ, float y, engine::Color color);
    // The same rectangle in tiles of about tile units: the scenes are drawn back to front by the
    // depth of each triangle, and a large flat triangle would cover what stands on it.
    void FlatTiles(engine::Vector2 minXZ, engine::Vector2 maxXZ, float y, engine::Color color, float tile = 1);
    // Any mesh, scaled, turned and moved (in that order), in one colour.
    void Part(const engine::Mesh& part, engine::Color color, engine::Vector3 position, engine::Vector3 scale = engine::Vector3::ONE,
              engine::Quaternion rotation = engine::Quaternion::IDENTITY);
    // Everything added to another assembler, moved.
    void Append(const MeshAssembler& other, engine::Vector3 offset = engine::Vector3::ZERO);

    std::size_t TriangleCount() const { return _triangles.size() / 3; }
    bool Empty() const { return _triangles.empty(); }
    std::shared_ptr<engine::Mesh> Build(std::string name) const;

private:
    // A face of four corners given as seen from its front: bottom-left, top-left, top-right,
    // bottom-right.
    void Face(engine::Vector3 bl, engine::Vector3 tl, engine::Vector3 tr, engine::Vector3 br, engine::Color color);
    void Triangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Color color);
    int Vertex(engine::Vector3 position, engine::Vector3 normal, engine::Vector2 uv, engine::Color32 color);

    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector3> _normals;
    std::vector<engine::Vector2> _uv;
    std::vector<engine::Color32> _colors;
    std::vector<int> _triangles;
};

} // namespace vorlApp::town::art
