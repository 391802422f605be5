#pragma once

#include "engine/scene/Ray.h"
#include "engine/scene/Vector3.h"

namespace engine {

// An axis-aligned box; boundaries count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // Grows to hold the point or box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows every side by amount / 2.
    void Expand(float amount);
    // Distance along the ray to where it enters the box; 0 when the origin is inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const;
};

} // namespace engine
