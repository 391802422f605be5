/*
 * Solves the ray-sphere quadratic in local space for the point where the ray enters.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

bool SphereCollider::LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const
{
    const Vector3 offset = origin - _center;
    const float a = Vector3::Dot(direction, direction);
    const float b = 2 * Vector3::Dot(direction, offset);
    const float c = Vector3::Dot(offset, offset) - _radius * _radius;
    const float discriminant = b * b - 4 * a * c;
    // A negative c puts the origin inside the ball, which counts as a miss.
    if (a <= 0 || c < 0 || discriminant < 0)
        return false;
    // The smaller root is the near side: a = 1, b = -6, c = 8 give t = (6 - 2) / 2 = 2.
    t = (-b - std::sqrt(discriminant)) / (2 * a);
    if (t < 0)
        return false;
    normal = (offset + direction * t).Normalized();
    return true;
}

} // namespace engine
