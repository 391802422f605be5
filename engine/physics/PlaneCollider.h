#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Vector2.h"

namespace engine {

// A flat rectangle of size (x, z) around center in the object's own xz plane, hit from either
// side: the ground a camera's drags and taps are measured on.
class PlaneCollider final : public Collider {
public:
    PlaneCollider() = default;
    explicit PlaneCollider(Vector2 size, Vector3 center = Vector3::ZERO) : _center(center), _size(size) {}

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

protected:
    bool LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const override;

private:
    Vector3 _center;
    Vector2 _size{10, 10};
};

} // namespace engine
