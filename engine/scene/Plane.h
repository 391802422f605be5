#pragma once

#include "engine/scene/Ray.h"
#include "engine/scene/Vector3.h"

namespace engine {

// The points p with Dot(normal, p) + distance == 0; the normal is normalised on construction.
class Plane {
public:
    Plane() = default;
    Plane(Vector3 normal, float distance) : _normal(normal.Normalized()), _distance(distance) {}
    Plane(Vector3 normal, Vector3 point) : _normal(normal.Normalized()), _distance(-Vector3::Dot(_normal, point)) {}

    Vector3 Normal() const { return _normal; }
    float Distance() const { return _distance; }

    // Signed distance from the plane; positive on the normal's side.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(_normal, point) + _distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - _normal * GetDistanceToPoint(point); }

    // Distance along the ray to the plane. A ray parallel to the plane gives false and 0; a
    // plane behind the origin gives false and the (negative) distance behind it.
    bool Raycast(const Ray& ray, float& enter) const;

private:
    Vector3 _normal = Vector3::UP;
    float _distance = 0;
};

} // namespace engine
