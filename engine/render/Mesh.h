#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

#include <string>
#include <vector>

namespace engine {

// Triangles to draw: vertices with normals, texture coordinates (from the picture's bottom-left
// corner) and optional colours, and one or more lists of triangles (sub-meshes), each drawn with
// the renderer's material of the same index. A triangle's front is the side from which its corners
// run clockwise; its normal is Cross(b - a, c - a). Built once and shared (std::shared_ptr<const
// Mesh>); the builders in MeshBuilder make the common shapes.
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh") : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    // Keeps the bounds in step.
    void SetVertices(std::vector<Vector3> vertices);
    // Empty, or one per vertex.
    const std::vector<Vector3>& Normals() const { return _normals; }
    void SetNormals(std::vector<Vector3> normals) { _normals = std::move(normals); }
    const std::vector<Vector2>& Uv() const { return _uv; }
    void SetUv(std::vector<Vector2> uv) { _uv = std::move(uv); }
    // Multiply the material's colour; empty for white.
    const std::vector<Color32>& Colors() const { return _colors; }
    void SetColors(std::vector<Color32> colors) { _colors = std::move(colors); }

    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // Three vertex indices per triangle; empty for a sub-mesh that does not exist.
    const std::vector<int>& Triangles(int subMesh = 0) const;
    // Adds sub-meshes up to the index as needed.
    void SetTriangles(std::vector<int> triangles, int subMesh = 0);
    // Calls visit(a, b, c) with the vertex indices of each triangle of the sub-mesh, leaving out
    // triangles with an index outside the vertices.
    template<class Visit>
    void ForEachTriangle(int subMesh, Visit visit) const;

    // Each vertex's normal: the average of the normals of the triangles that use it.
    void RecalculateNormals();
    const Bounds& GetBounds() const { return _bounds; }

private:
    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<Color32> _colors;
    std::vector<std::vector<int>> _subMeshes;
    Bounds _bounds;
};

template<class Visit>
void Mesh::ForEachTriangle(int subMesh, Visit visit) const
{
    const std::vector<int>& triangles = Triangles(subMesh);
    const auto count = static_cast<int>(_vertices.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i];
        const int b = triangles[i + 1];
        const int c = triangles[i + 2];
        if (a >= 0 && b >= 0 && c >= 0 && a < count && b < count && c < count)
            visit(static_cast<std::size_t>(a), static_cast<std::size_t>(b), static_cast<std::size_t>(c));
    }
}

} // namespace engine
