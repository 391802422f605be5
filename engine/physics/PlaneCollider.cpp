/*
 * Intersects a local ray with the plane y = _center.y, then checks the rectangle's bounds.
 */
#include "engine/physics/PlaneCollider.h"

#include <cmath>

namespace engine {

bool PlaneCollider::LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const
{
    if (std::abs(direction.y) < 1e-12f)
        return false;
    t = (_center.y - origin.y) / direction.y;
    if (t < 0)
        return false;
    const Vector3 point = origin + direction * t;
    // _size.y is the extent along z; abs makes a negative size count like a positive one.
    if (std::abs(point.x - _center.x) > std::abs(_size.x) / 2 || std::abs(point.z - _center.z) > std::abs(_size.y) / 2)
        return false;
    normal = direction.y < 0 ? Vector3::UP : Vector3::DOWN;
    return true;
}

} // namespace engine
