#pragma once

#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

#include <vector>

namespace engine {

class GameObject;

// A 3D object under a pointer: what the event system routes a pointer to when no UI element
// takes it.
struct WorldHit {
    GameObject* gameObject = nullptr;
    // Along the ray from the camera, in world units.
    float distance = 0;
    Vector3 point;
};

// What the event system asks, after the UI, for the 3D objects under a screen position: a camera's
// physics raycaster registers one while active.
class IWorldRaycaster {
public:
    virtual ~IWorldRaycaster() = default;
    // Raycasters with a higher priority (a camera's depth: the one drawn last) are asked first.
    virtual float Priority() const = 0;
    // Appends every hit under the position (screen pixels from the bottom-left), nearest first.
    virtual void RaycastAll(Vector2 screenPosition, std::vector<WorldHit>& hits) = 0;
};

// The registry of world raycasters (main thread only).
class WorldRaycasters {
public:
    static void Add(IWorldRaycaster& raycaster);
    // Safe for one that is not registered.
    static void Remove(IWorldRaycaster& raycaster);
    // Highest priority first; equal priorities in registration order.
    static std::vector<IWorldRaycaster*> Sorted();
};

} // namespace engine
