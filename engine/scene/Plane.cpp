/*
 * Solves the plane equation for the distance along a ray, rejecting nearly parallel rays before
 * the division by their slope.
 */
#include "engine/scene/Plane.h"

#include <cmath>

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    float along = Vector3::Dot(ray.Direction(), _normal);
    float toPlane = -Vector3::Dot(ray.Origin(), _normal) - _distance;
    if (std::fabs(along) < 1e-6f) {
        enter = 0;
        return false;
    }
    enter = toPlane / along;
    return enter > 0;
}

} // namespace engine
