#pragma once

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
}

namespace scene {
class IViewState;
}

namespace scene::ui {

class ToggleMapButton;

// The HUD's town/map toggle: of its two buttons it shows the one that leads away from the view
// shown, the town's button on the map and the map's everywhere else, following every view the
// scene root shows (a click, the map's own region, a step back from the defense). It sits in the
// main HUD, so it shows with it: in the town and on the map, not in battles or the defense.
class MapToggle final : public engine::Component {
public:
    engine::WeakRef<ToggleMapButton> toMap;
    engine::WeakRef<ToggleMapButton> toTown;

    // Builds the two buttons at the bottom left of the parent.
    static MapToggle& Build(engine::GameObject& parent);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Follow(const IViewState& shown);

    engine::Subscription _viewShown;
};

} // namespace scene::ui
