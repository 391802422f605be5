#pragma once

#include "engine/scene/Vector3.h"

namespace engine {

// A half-line; the direction is normalised on construction.
class Ray {
public:
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : _origin(origin), _direction(direction.Normalized()) {}

    Vector3 Origin() const { return _origin; }
    Vector3 Direction() const { return _direction; }
    Vector3 GetPoint(float distance) const { return _origin + _direction * distance; }

private:
    Vector3 _origin;
    Vector3 _direction = Vector3::FORWARD;
};

} // namespace engine
