#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box around center with the given size, in the object's own space. A size of 0 along an axis
// makes a flat rectangle, hit from either side.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vector3 size, Vector3 center = Vector3::ZERO) : _center(center), _size(size) {}

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

protected:
    bool LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const override;

private:
    Vector3 _center;
    Vector3 _size = Vector3::ONE;
};

} // namespace engine
