/*
 * Holds the triangle lists of a mesh and derives its bounds and normals from them and the
 * vertices. Bounds follow SetVertices by themselves, but normals do not: RecalculateNormals has to
 * run after the vertices and triangles are set.
 */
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
    // Starting from a vertex and not from zero keeps the origin out of the box unless the mesh
    // reaches it.
    Vector3 max = min;
    for (const Vector3& v : _vertices) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    _bounds.SetMinMax(min, max);
}

const std::vector<int>& Mesh::Triangles(int subMesh) const
{
    // Static, so the returned reference stays valid after the call.
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= SubMeshCount())
        return none;
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh)
{
    if (subMesh < 0)
        return;
    // Setting sub-mesh 2 of an empty mesh also creates 0 and 1, without triangles.
    if (subMesh >= SubMeshCount())
        _subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
    _subMeshes[static_cast<std::size_t>(subMesh)] = std::move(triangles);
}

void Mesh::RecalculateNormals()
{
    std::vector<Vector3> normals(_vertices.size());
    for (int subMesh = 0; subMesh < SubMeshCount(); ++subMesh) {
        ForEachTriangle(subMesh, [&](std::size_t a, std::size_t b, std::size_t c) {
            // Left at its full length, twice the triangle's area, so larger triangles weigh more
            // in the sum.
            const Vector3 normal = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            for (std::size_t corner : {a, b, c})
                normals[corner] += normal;
        });
    }
    for (Vector3& normal : normals)
        normal = normal.Normalized();
    _normals = std::move(normals);
}

} // namespace engine
