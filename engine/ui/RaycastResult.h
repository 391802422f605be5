#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/WeakRef.h"

namespace engine {

class IWorldRaycaster;

// One object under a pointer, as the event system's raycast found it: a UI graphic (topmost
// first) or a 3D object (nearest first, after every UI hit).
struct RaycastResult {
    enum class Kind { None, Ui, World };

    WeakRef<GameObject> gameObject;
    Kind kind = Kind::None;
    // World hits: along the camera's ray. UI hits: 0.
    float distance = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    // UI hits: the canvas's sort order and the graphic's place in drawing order (higher on top).
    int sortingOrder = 0;
    int depth = 0;
    // World hits: the raycaster that found it (a camera's).
    IWorldRaycaster* raycaster = nullptr;

    bool IsValid() const { return kind != Kind::None && gameObject.Get() != nullptr; }
    GameObject* Object() const { return gameObject.Get(); }
};

} // namespace engine
