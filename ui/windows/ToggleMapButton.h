#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace scene::ui {

// One of the two town/map buttons of the HUD: the town shows the one that leads to the map and the
// map the other. A click asks the scene root to toggle; the buttons swap only when it accepted
// (it refuses while a change of view runs), so the face always names the other view.
class ToggleMapButton final : public engine::Component {
public:
    engine::WeakRef<ToggleMapButton> buttonAfterToggle;

    void OnClick();
};

} // namespace scene::ui
