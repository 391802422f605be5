#pragma once

#include "engine/scene/Transform.h"

namespace engine {

// The transform of a UI element: a rectangle laid out inside its parent's. Added with
// AddComponent<RectTransform>(), it replaces the plain transform. So far only its kind matters:
// code that places instances under a parent keeps a layout rectangle's local layout where it would
// keep a plain object's world position. Anchors, pivot and size come with the UI layer.
class RectTransform : public Transform {
public:
    RectTransform() = default;
};

} // namespace engine
