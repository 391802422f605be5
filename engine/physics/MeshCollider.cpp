/*
 * Finds the nearest triangle of a mesh along a ray given in the object's own space. The mesh's
 * bounds are tested first, so that most far-off rays cost no triangle work. What is left is a walk
 * over the triangles of each submesh, which keeps the smallest distance and that triangle's
 * normal.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/RayBox.h"
#include "engine/render/MeshFilter.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// The distance along the ray to the triangle, from either side.
bool IntersectTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c, float& t)
{
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = Vector3::Cross(direction, ac);
    const float det = Vector3::Dot(ab, p);
    // A determinant near zero means that the ray runs parallel to the triangle or that the
    // triangle has no area; dividing by it would give useless numbers.
    if (std::abs(det) < 1e-12f)
        return false;
    const float inverse = 1 / det;
    const Vector3 s = origin - a;
    // u is the weight of corner b and v that of corner c; the point is inside when neither is
    // negative and their sum is at most 1.
    const float u = Vector3::Dot(s, p) * inverse;
    if (u < 0 || u > 1)
        return false;
    const Vector3 q = Vector3::Cross(s, ab);
    const float v = Vector3::Dot(direction, q) * inverse;
    if (v < 0 || u + v > 1)
        return false;
    t = Vector3::Dot(ac, q) * inverse;
    return t >= 0;
}

} // namespace

bool MeshCollider::LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const
{
    const Mesh* mesh = _mesh.get();
    if (!mesh) {
        const MeshFilter* filter = GetComponent<MeshFilter>();
        mesh = filter ? filter->SharedMesh().get() : nullptr;
    }
    if (!mesh || mesh->Vertices().empty())
        return false;
    const Bounds& bounds = mesh->GetBounds();
    float boundsT = 0;
    Vector3 boundsNormal;
    // Inside the bounds the ray can still meet triangles ahead, so the box test is skipped for
    // such a start.
    const bool startsInside = bounds.Contains(origin);
    // Flat meshes have flat bounds; a small margin keeps the test from missing them.
    const Vector3 margin{1e-4f, 1e-4f, 1e-4f};
    if (!startsInside && !IntersectBox(bounds.Min() - margin, bounds.Max() + margin, origin, direction, boundsT, boundsNormal))
        return false;
    const auto& vertices = mesh->Vertices();
    float best = std::numeric_limits<float>::infinity();
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        mesh->ForEachTriangle(subMesh, [&](std::size_t a, std::size_t b, std::size_t c) {
            float hit = 0;
            if (IntersectTriangle(origin, direction, vertices[a], vertices[b], vertices[c], hit) && hit < best) {
                best = hit;
                normal = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]).Normalized();
            }
        });
    }
    if (!std::isfinite(best))
        return false;
    // The winding may face either way, so the normal is turned against the ray.
    if (Vector3::Dot(normal, direction) > 0)
        normal = -normal;
    t = best;
    return true;
}

} // namespace engine
