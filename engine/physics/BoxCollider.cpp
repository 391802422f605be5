/*
 * Answers rays by turning centre and size into two opposite corners for IntersectBox.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/RayBox.h"

namespace engine {

bool BoxCollider::LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const
{
    // A negative size would otherwise swap the two corners.
    const Vector3 half{std::abs(_size.x) / 2, std::abs(_size.y) / 2, std::abs(_size.z) / 2};
    return IntersectBox(_center - half, _center + half, origin, direction, t, normal);
}

} // namespace engine
