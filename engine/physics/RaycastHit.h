#pragma once

#include "engine/scene/Vector3.h"

namespace engine {

class Collider;
class GameObject;

// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    // The surface's outward normal at the point, in world space.
    Vector3 normal;
    // From the ray's origin, in world units.
    float distance = 0;

    GameObject* GetGameObject() const;
};

} // namespace engine
