/*
 * Builds each shape by adding vertices and triangles to a Shape, whose Build hands them to a new
 * Mesh. Add returns the index that Triangle takes, and corners are given clockwise as seen from
 * outside, which makes that side the front. Vertices are shared only where position, normal and
 * texture coordinates all agree; flat faces, caps and the seams of round shapes therefore have
 * vertices of their own.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// Collects vertices and triangles and hands them to a mesh.
class Shape {
public:
    int Add(Vector3 position, Vector3 normal, Vector2 uv)
    {
        _vertices.push_back(position);
        _normals.push_back(normal.Normalized());
        _uv.push_back(uv);
        return static_cast<int>(_vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { _triangles.insert(_triangles.end(), {a, b, c}); }
    // A flat four-cornered face given as seen from its front: bottom-left, top-left, top-right,
    // bottom-right.
    void Face(Vector3 bl, Vector3 tl, Vector3 tr, Vector3 br)
    {
        // Taken from three corners and given to all four, so the face has to be flat. Corners (0,
        // 0, 0), (0, 1, 0) and (1, 1, 0) give (0, 0, -1), a face towards -z.
        const Vector3 normal = Vector3::Cross(tl - bl, tr - bl);
        const int a = Add(bl, normal, {0, 0});
        const int b = Add(tl, normal, {0, 1});
        const int c = Add(tr, normal, {1, 1});
        const int d = Add(br, normal, {1, 0});
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A flat triangle given clockwise as seen from its front.
    void Face(Vector3 a, Vector3 b, Vector3 c)
    {
        const Vector3 normal = Vector3::Cross(b - a, c - a);
        // The three Add calls may run in any order, but each index still lands at its own corner,
        // so the winding holds.
        Triangle(Add(a, normal, {0, 0}), Add(b, normal, {0.5f, 1}), Add(c, normal, {1, 0}));
    }
    std::shared_ptr<Mesh> Build(const char* name)
    {
        // The vectors are moved out, so Build comes last and is called once per Shape.
        auto mesh = std::make_shared<Mesh>(name);
        mesh->SetVertices(std::move(_vertices));
        mesh->SetNormals(std::move(_normals));
        mesh->SetUv(std::move(_uv));
        mesh->SetTriangles(std::move(_triangles));
        return mesh;
    }

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<int> _triangles;
};

constexpr float TAU = 2 * std::numbers::pi_v<float>;

Vector3 OnCircle(float radius, float angle, float y)
{
    // Angle 0 lies on +x and a quarter turn on +z, which runs anticlockwise as seen from above;
    // the winding of the caps and sides depends on this.
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// A flat disc at height y facing up or down, fanned around its centre.
void Cap(Shape& shape, float radius, float y, int segments, bool up)
{
    const Vector3 normal = up ? Vector3::UP : Vector3::DOWN;
    const int centre = shape.Add({0, y, 0}, normal, {0.5f, 0.5f});
    std::vector<int> rim;
    for (int k = 0; k < segments; ++k) {
        const float angle = TAU * static_cast<float>(k) / static_cast<float>(segments);
        rim.push_back(shape.Add(OnCircle(radius, angle, y), normal,
                                {0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)}));
    }
    for (int k = 0; k < segments; ++k) {
        const int a = rim[static_cast<std::size_t>(k)];
        // The rim closes on its first vertex: with 4 segments, k = 3 joins vertex 3 to vertex 0.
        // No seam is needed, because the picture is laid flat over the disc.
        const int b = rim[static_cast<std::size_t>((k + 1) % segments)];
        if (up)
            shape.Triangle(centre, b, a);
        else
            shape.Triangle(centre, a, b);
    }
}

} // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(Vector3 size)
{
    const Vector3 h = size * 0.5f;
    Shape shape;
    // The faces come in the order -z, +z, +x, -x, +y, -y. Each has its own four corners, 24
    // vertices in all, so that the edges stay sharp.
    shape.Face({-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z});
    shape.Face({h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z});
    shape.Face({h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z});
    shape.Face({-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z});
    shape.Face({-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z});
    shape.Face({h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z});
    return shape.Build("Box");
}

std::shared_ptr<Mesh> MeshBuilder::Roof(Vector3 size)
{
    const Vector3 h = size * 0.5f;
    Shape shape;
    // The upper corners of both slopes lie on the ridge at z = 0; the two gables and the base
    // follow.
    shape.Face({-h.x, -h.y, -h.z}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, -h.z});
    shape.Face({h.x, -h.y, h.z}, {h.x, h.y, 0}, {-h.x, h.y, 0}, {-h.x, -h.y, h.z});
    shape.Face({h.x, -h.y, -h.z}, {h.x, h.y, 0}, {h.x, -h.y, h.z});
    shape.Face({-h.x, -h.y, h.z}, {-h.x, h.y, 0}, {-h.x, -h.y, -h.z});
    shape.Face({h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z});
    return shape.Build("Roof");
}

std::shared_ptr<Mesh> MeshBuilder::Plane(Vector2 size, int cellsX, int cellsZ)
{
    // At least one cell each way, as both counts are divisors below.
    cellsX = std::max(1, cellsX);
    cellsZ = std::max(1, cellsZ);
    Shape shape;
    for (int j = 0; j <= cellsZ; ++j) {
        for (int i = 0; i <= cellsX; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(cellsX);
            const float v = static_cast<float>(j) / static_cast<float>(cellsZ);
            shape.Add({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, Vector3::UP, {u, v});
        }
    }
    // Must match the order of the loop above, row by row along x. With 10 cells along x a row has
    // 11 vertices, so at(2, 1) = 1 * 11 + 2 = 13.
    auto at = [&](int i, int j) { return j * (cellsX + 1) + i; };
    for (int j = 0; j < cellsZ; ++j) {
        for (int i = 0; i < cellsX; ++i) {
            shape.Triangle(at(i, j), at(i, j + 1), at(i + 1, j + 1));
            shape.Triangle(at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
    }
    return shape.Build("Plane");
}

std::shared_ptr<Mesh> MeshBuilder::Quad(Vector2 size)
{
    const Vector2 h = size * 0.5f;
    Shape shape;
    shape.Face({-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0});
    return shape.Build("Quad");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments)
{
    segments = std::max(3, segments);
    const float h = height * 0.5f;
    Shape shape;
    std::vector<int> bottom;
    std::vector<int> top;
    // One vertex more than there are segments: the first and last share a position but have u = 0
    // and u = 1. Without the second, the last face would run the picture backwards, from 15/16 to
    // 0 with 16 segments.
    for (int k = 0; k <= segments; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(segments);
        const float angle = TAU * t;
        const Vector3 normal = OnCircle(1, angle, 0);
        bottom.push_back(shape.Add(OnCircle(radius, angle, -h), normal, {t, 0}));
        top.push_back(shape.Add(OnCircle(radius, angle, h), normal, {t, 1}));
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(segments); ++k) {
        shape.Triangle(bottom[k], top[k], top[k + 1]);
        shape.Triangle(bottom[k], top[k + 1], bottom[k + 1]);
    }
    // The caps add their own rims, since their normals point along y and those of the side point
    // outwards.
    Cap(shape, radius, h, segments, true);
    Cap(shape, radius, -h, segments, false);
    return shape.Build("Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Cone(float radius, float height, int segments)
{
    segments = std::max(3, segments);
    const float h = height * 0.5f;
    Shape shape;
    // The side's normals lean outwards by the slope.
    auto slopeNormal = [&](float angle) { return Vector3(height * std::cos(angle), radius, height * std::sin(angle)); };
    for (int k = 0; k < segments; ++k) {
        const float t0 = static_cast<float>(k) / static_cast<float>(segments);
        const float t1 = static_cast<float>(k + 1) / static_cast<float>(segments);
        const int a = shape.Add(OnCircle(radius, TAU * t0, -h), slopeNormal(TAU * t0), {t0, 0});
        // Every segment has its own tip vertex, because a single one could hold only one normal;
        // this one takes the angle and u halfway between the segment's edges.
        const int tip = shape.Add({0, h, 0}, slopeNormal(TAU * (t0 + t1) / 2), {(t0 + t1) / 2, 1});
        const int b = shape.Add(OnCircle(radius, TAU * t1, -h), slopeNormal(TAU * t1), {t1, 0});
        shape.Triangle(a, tip, b);
    }
    Cap(shape, radius, -h, segments, false);
    return shape.Build("Cone");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int slices, int stacks)
{
    slices = std::max(3, slices);
    // With one stack neither triangle below would be made, so two is the least that gives a
    // surface.
    stacks = std::max(2, stacks);
    Shape shape;
    const float pi = std::numbers::pi_v<float>;
    auto at = [&](int stack, int slice) { return stack * (slices + 1) + slice; };
    for (int i = 0; i <= stacks; ++i) {
        // Runs from 0 at the top pole to pi at the bottom one, so row 0 is the top and gets v = 1.
        const float polar = pi * static_cast<float>(i) / static_cast<float>(stacks);
        for (int j = 0; j <= slices; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(slices);
            // Of length 1 and measured from the centre, so it serves as the normal as well as the
            // position once scaled.
            const Vector3 direction{std::sin(polar) * std::cos(TAU * t), std::cos(polar), std::sin(polar) * std::sin(TAU * t)};
            shape.Add(direction * radius, direction, {t, 1 - static_cast<float>(i) / static_cast<float>(stacks)});
        }
    }
    for (int i = 0; i < stacks; ++i) {
        for (int j = 0; j < slices; ++j) {
            // At a pole a whole row of vertices falls on one point, so one of the cell's two
            // triangles would have no area and is left out. 16 slices and 8 stacks give 2 * 16 * 8
            // - 2 * 16 = 224 triangles.
            if (i > 0)
                shape.Triangle(at(i + 1, j), at(i, j), at(i, j + 1));
            if (i + 1 < stacks)
                shape.Triangle(at(i + 1, j), at(i, j + 1), at(i + 1, j + 1));
        }
    }
    return shape.Build("Sphere");
}

} // namespace engine
