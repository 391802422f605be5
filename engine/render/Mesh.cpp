#include "engine/render/Mesh.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    _vertices = std::move(vertices);
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    Vector3 min = _vertices.front();
    Vector3 max = min;
    for (const Vector3& v : _vertices) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    _bounds.SetMinMax(min, max);
}

const std::vector<int>& Mesh::Triangles(int subMesh) const
{
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= SubMeshCount())
        return none;
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh)
{
    if (subMesh < 0)
        return;
    if (subMesh >= SubMeshCount())
        _subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
    _subMeshes[static_cast<std::size_t>(subMesh)] = std::move(triangles);
}

void Mesh::RecalculateNormals()
{
    std::vector<Vector3> normals(_vertices.size());
    const int count = static_cast<int>(_vertices.size());
    for (const auto& triangles : _subMeshes) {
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int a = triangles[i];
            const int b = triangles[i + 1];
            const int c = triangles[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count)
                continue;
            const Vector3 normal = Vector3::Cross(_vertices[static_cast<std::size_t>(b)] - _vertices[static_cast<std::size_t>(a)],
                                                  _vertices[static_cast<std::size_t>(c)] - _vertices[static_cast<std::size_t>(a)]);
            for (int corner : {a, b, c})
                normals[static_cast<std::size_t>(corner)] += normal;
        }
    }
    for (Vector3& normal : normals)
        normal = normal.Normalized();
    _normals = std::move(normals);
}

} // namespace engine
