/*
 * Box arithmetic on a centre and half sizes. Tests and growth go through Min and Max, and the
 * Encapsulate overloads write their result back through SetMinMax, which expects min not to exceed
 * max on any axis.
 */
#include "engine/scene/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Bounds::SetMinMax(Vector3 min, Vector3 max)
{
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(Vector3 p) const
{
    Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const
{
    Vector3 lo = Min(), hi = Max(), oLo = o.Min(), oHi = o.Max();
    return lo.x <= oHi.x && hi.x >= oLo.x && lo.y <= oHi.y && hi.y >= oLo.y && lo.z <= oHi.z && hi.z >= oLo.z;
}

void Bounds::Encapsulate(Vector3 point)
{
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

void Bounds::Expand(float amount)
{
    extents += Vector3(amount, amount, amount) * 0.5f;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    // Slabs: intersect the ray's parameter interval with each axis' entry and exit.
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    const float origin[3] = {ray.Origin().x, ray.Origin().y, ray.Origin().z};
    const float direction[3] = {ray.Direction().x, ray.Direction().y, ray.Direction().z};
    const Vector3 lo3 = Min(), hi3 = Max();
    const float lo[3] = {lo3.x, lo3.y, lo3.z};
    const float hi[3] = {hi3.x, hi3.y, hi3.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab never crosses its planes, so it misses unless it starts
        // between them; skipping the axis also avoids dividing by almost 0.
        if (std::fabs(direction[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) {
                distance = 0;
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - origin[axis]) / direction[axis];
        float t2 = (hi[axis] - origin[axis]) / direction[axis];
        // A negative direction swaps entry and exit, hence the min and max. For a slab from -1 to
        // 1, origin -5 and direction 1 give entry 4 and exit 6.
        near = std::max(near, std::min(t1, t2));
        far = std::min(far, std::max(t1, t2));
    }
    // Either the box lies wholly behind the origin, or the ray leaves one slab before entering
    // another.
    if (far < 0 || near > far) {
        distance = 0;
        return false;
    }
    distance = std::max(near, 0.0f);
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const
{
    float ignored;
    return IntersectRay(ray, ignored);
}

} // namespace engine
