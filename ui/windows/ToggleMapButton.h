#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace scene::ui {

// One of the two town/map buttons of the HUD: the town shows the one that leads to the map and the
// map the other. A click asks the scene root to toggle, which plays the click; which of the two
// shows follows the view that is shown (MapToggle), however the player got there.
class ToggleMapButton final : public engine::Component {
public:
    engine::WeakRef<ToggleMapButton> buttonAfterToggle;

    void OnClick();
};

} // namespace scene::ui
