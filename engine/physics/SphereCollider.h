#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around center, in the object's own space (an ellipsoid under a non-uniform scale).
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, Vector3 center = Vector3::ZERO) : _center(center), _radius(radius) {}

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

protected:
    bool LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const override;

private:
    Vector3 _center;
    float _radius = 0.5f;
};

} // namespace engine
