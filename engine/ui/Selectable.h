#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A control the player can press or not. Buttons and the widgets made of them derive from it;
// code that must keep the player from pressing twice (a request in flight) switches it off.
class Selectable : public Component {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    bool _interactable = true;
};

} // namespace engine
