/*
 * Collects coloured shapes into vertex arrays and a triangle list, and turns them into one mesh at
 * the end. The shape methods work out corner points and hand them to Face or Triangle, which
 * derive a flat normal from the order of the corners and store fresh vertices through Vertex. Part
 * and Append copy ready geometry instead and shift its indices. The four vertex arrays must stay
 * equally long, as the triangle list addresses them by one common index.
 */
#include "town/scene/MeshAssembler.h"

#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace vorlApp::town::art {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// The one place that grows the vertex arrays: the four pushes go together, so a vertex has the
// same index in each of them. That index, the size after the push less one, is returned for the
// triangle list.
int MeshAssembler::Vertex(Vector3 position, Vector3 normal, Vector2 uv, engine::Color32 color)
{
    _vertices.push_back(position);
    _normals.push_back(normal.Normalized());
    _uv.push_back(uv);
    _colors.push_back(color);
    return static_cast<int>(_vertices.size()) - 1;
}

// The corners must run clockwise as seen from the visible side, since the normal and the triangles
// both follow their order. For a face towards the viewer, tl - bl points along +y and tr - bl
// along +x and +y, so the cross product points to -z. The four points are taken to lie in one
// plane: the normal uses three of them.
void MeshAssembler::Face(Vector3 bl, Vector3 tl, Vector3 tr, Vector3 br, Color color)
{
    const Vector3 normal = Vector3::Cross(tl - bl, tr - bl);
    const engine::Color32 c = engine::Color32::From(color);
    const int a = Vertex(bl, normal, {0, 0}, c);
    const int b = Vertex(tl, normal, {0, 1}, c);
    const int d = Vertex(tr, normal, {1, 1}, c);
    const int e = Vertex(br, normal, {1, 0}, c);
    _triangles.insert(_triangles.end(), {a, b, d, a, d, e});
}

void MeshAssembler::Triangle(Vector3 a, Vector3 b, Vector3 c, Color color)
{
    const Vector3 normal = Vector3::Cross(b - a, c - a);
    const engine::Color32 c32 = engine::Color32::From(color);
    const int i = Vertex(a, normal, {0, 0}, c32);
    const int j = Vertex(b, normal, {0.5f, 1}, c32);
    const int k = Vertex(c, normal, {1, 0}, c32);
    _triangles.insert(_triangles.end(), {i, j, k});
}

// Expects min below max on each axis; with one axis swapped the faces would turn inwards. The
// default sides give four faces, so 16 vertices and 8 triangles: corners are not shared, which
// keeps the edges hard.
void MeshAssembler::Block(Vector3 min, Vector3 max, Color color, Sides sides)
{
    const float x0 = min.x, y0 = min.y, z0 = min.z, x1 = max.x, y1 = max.y, z1 = max.z;
    if (Has(sides, Sides::Front))
        Face({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, color);
    if (Has(sides, Sides::Back))
        Face({x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, color);
    if (Has(sides, Sides::Left))
        Face({x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, color);
    if (Has(sides, Sides::Right))
        Face({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, color);
    if (Has(sides, Sides::Top))
        Face({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, color);
    if (Has(sides, Sides::Bottom))
        Face({x0, y0, z1}, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, color);
}

void MeshAssembler::Roof(Vector3 min, Vector3 max, Color color)
{
    const float midZ = (min.z + max.z) / 2;
    const Vector3 frontLeft{min.x, min.y, min.z}, frontRight{max.x, min.y, min.z};
    const Vector3 backLeft{min.x, min.y, max.z}, backRight{max.x, min.y, max.z};
    const Vector3 ridgeLeft{min.x, max.y, midZ}, ridgeRight{max.x, max.y, midZ};
    Face(frontLeft, ridgeLeft, ridgeRight, frontRight, color);
    Face(backRight, ridgeRight, ridgeLeft, backLeft, color);
    // The gables a shade darker than the slopes, as the walls they close.
    const Color gable = color * 0.8f;
    // The alpha comes from the unshaded colour, so that darkening the gable leaves its opacity
    // alone.
    Triangle(backLeft, ridgeLeft, frontLeft, {gable.r, gable.g, gable.b, color.a});
    Triangle(frontRight, ridgeRight, backRight, {gable.r, gable.g, gable.b, color.a});
}

// The four slopes wind the same way round the apex and face outwards; the underside stays open.
void MeshAssembler::Pyramid(Vector3 min, Vector3 max, Color color)
{
    const Vector3 apex{(min.x + max.x) / 2, max.y, (min.z + max.z) / 2};
    const Vector3 fl{min.x, min.y, min.z}, fr{max.x, min.y, min.z}, bl{min.x, min.y, max.z}, br{max.x, min.y, max.z};
    Triangle(fl, apex, fr, color);
    Triangle(fr, apex, br, color);
    Triangle(br, apex, bl, color);
    Triangle(bl, apex, fl, color);
}

// No component of scale may be zero, because the normals are divided by it.
void MeshAssembler::Part(const engine::Mesh& part, Color color, Vector3 position, Vector3 scale, engine::Quaternion rotation)
{
    const engine::Color32 c = engine::Color32::From(color);
    // Read before the first new vertex goes in. With 24 vertices already held, the part's triangle
    // 0, 1, 2 becomes 24, 25, 26.
    const auto base = static_cast<int>(_vertices.size());
    const auto& vertices = part.Vertices();
    const auto& normals = part.Normals();
    const auto& uv = part.Uv();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 placed = rotation * Vector3::Scale(vertices[i], scale) + position;
        Vector3 normal = i < normals.size() ? normals[i] : Vector3::UP;
        // Normals take the inverse scale, so that a squashed sphere still faces the right way.
        normal = rotation * Vector3{normal.x / scale.x, normal.y / scale.y, normal.z / scale.z};
        // A part without normals or texture coordinates gets up and zero instead, so that the
        // arrays stay equally long.
        Vertex(placed, normal, i < uv.size() ? uv[i] : Vector2{}, c);
    }
    // The triangles of the part's sub-meshes run together into the one list.
    for (int sub = 0; sub < part.SubMeshCount(); ++sub)
        part.ForEachTriangle(sub, [&](std::size_t a, std::size_t b, std::size_t d) {
            _triangles.insert(_triangles.end(), {base + int(a), base + int(b), base + int(d)});
        });
}

// Walks round the axis in equal steps, one outward wall face per step: 6 segments make steps of 60
// degrees. No underside is made, and a count below 1 adds nothing.
void MeshAssembler::Cylinder(Vector3 base, float radius, float height, int segments, Color color, bool top)
{
    const float tau = 6.28318530718f;
    for (int k = 0; k < segments; ++k) {
        const float a0 = tau * static_cast<float>(k) / static_cast<float>(segments);
        const float a1 = tau * static_cast<float>(k + 1) / static_cast<float>(segments);
        const Vector3 p0{base.x + radius * std::cos(a0), base.y, base.z + radius * std::sin(a0)};
        const Vector3 p1{base.x + radius * std::cos(a1), base.y, base.z + radius * std::sin(a1)};
        Face(p0, p0 + Vector3{0, height, 0}, p1 + Vector3{0, height, 0}, p1, color);
        // p1 comes before p0 here, so that the wedge of the cap faces up.
        if (top)
            Triangle(base + Vector3{0, height, 0}, p1 + Vector3{0, height, 0}, p0 + Vector3{0, height, 0}, color);
    }
}

void MeshAssembler::Cone(Vector3 base, float radius, float height, int segments, Color color)
{
    const float tau = 6.28318530718f;
    const Vector3 apex = base + Vector3{0, height, 0};
    for (int k = 0; k < segments; ++k) {
        const float a0 = tau * static_cast<float>(k) / static_cast<float>(segments);
        const float a1 = tau * static_cast<float>(k + 1) / static_cast<float>(segments);
        const Vector3 p0{base.x + radius * std::cos(a0), base.y, base.z + radius * std::sin(a0)};
        const Vector3 p1{base.x + radius * std::cos(a1), base.y, base.z + radius * std::sin(a1)};
        Triangle(p0, apex, p1, color);
    }
}

// The common 8 by 5 sphere is built once at radius 1 and kept; other counts build a mesh for the
// call. The radius is applied as the scale.
void MeshAssembler::Sphere(Vector3 centre, float radius, int slices, int stacks, Color color)
{
    static const auto unit = engine::MeshBuilder::Sphere(1, 8, 5);
    if (slices == 8 && stacks == 5) {
        Part(*unit, color, centre, {radius, radius, radius});
        return;
    }
    Part(*engine::MeshBuilder::Sphere(1, slices, stacks), color, centre, {radius, radius, radius});
}

void MeshAssembler::FrontQuad(Vector2 min, Vector2 max, float z, Color color)
{
    Face({min.x, min.y, z}, {min.x, max.y, z}, {max.x, max.y, z}, {max.x, min.y, z}, color);
}

// The y of both corner vectors holds a z of the scene.
void MeshAssembler::FlatQuad(Vector2 minXZ, Vector2 maxXZ, float y, Color color)
{
    Face({minXZ.x, y, minXZ.y}, {minXZ.x, y, maxXZ.y}, {maxXZ.x, y, maxXZ.y}, {maxXZ.x, y, minXZ.y}, color);
}

void MeshAssembler::FlatTiles(Vector2 minXZ, Vector2 maxXZ, float y, Color color, float tile)
{
    // Rounding up keeps a tile no larger than asked, and the tiles are then shrunk to fit exactly.
    // A lane 15.3 long and 0.5 deep gets 16 tiles by 1, each about 0.96 by 0.5.
    const int nx = std::max(1, static_cast<int>(std::ceil((maxXZ.x - minXZ.x) / tile)));
    const int nz = std::max(1, static_cast<int>(std::ceil((maxXZ.y - minXZ.y) / tile)));
    const float dx = (maxXZ.x - minXZ.x) / static_cast<float>(nx), dz = (maxXZ.y - minXZ.y) / static_cast<float>(nz);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            const Vector2 a{minXZ.x + dx * static_cast<float>(i), minXZ.y + dz * static_cast<float>(j)};
            FlatQuad(a, {a.x + dx, a.y + dz}, y, color);
        }
}

// Unlike Part, this keeps the colours the other assembler gave its vertices.
void MeshAssembler::Append(const MeshAssembler& other, Vector3 offset)
{
    const auto base = static_cast<int>(_vertices.size());
    for (std::size_t i = 0; i < other._vertices.size(); ++i)
        Vertex(other._vertices[i] + offset, other._normals[i], other._uv[i], other._colors[i]);
    for (int index : other._triangles)
        _triangles.push_back(base + index);
}

// Leaves the assembler's arrays as they are, so more can be added and another mesh built
// afterwards.
std::shared_ptr<engine::Mesh> MeshAssembler::Build(std::string name) const
{
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetVertices(_vertices);
    mesh->SetNormals(_normals);
    mesh->SetUv(_uv);
    mesh->SetColors(_colors);
    mesh->SetTriangles(_triangles);
    return mesh;
}

} // namespace vorlApp::town::art
