#pragma once

#include "engine/scene/Component.h"

namespace scene::ui {

// The scene root's collapsible info panel, as the HUD folds it away during battles and the intro.
class AInfoOverlay : public engine::Component {
public:
    // Open while the panel sits above its vertical origin.
    virtual bool IsOpen() const = 0;
    // Animates the panel open when it is closed and closed when it is open.
    virtual void ToggleOverlay() = 0;

protected:
    AInfoOverlay() = default;
};

} // namespace scene::ui
