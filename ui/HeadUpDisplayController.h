#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
class Selectable;
} // namespace engine

namespace scene::ui {

// The HUD layer of the game scene's UI root, with the items other parts of the scene follow.
// FIXME: the HUD's own parts (resources, buttons, the review popup) come with the HUD; the review
// popup is only logged and counted.
class HeadUpDisplayController final : public engine::Component {
public:
    engine::WeakRef<engine::Selectable> pvpButton;
    engine::WeakRef<engine::GameObject> groupWarCountdown;
    engine::WeakRef<engine::GameObject> groupWarStandings;
    engine::WeakRef<engine::GameObject> infoOverlay;

    // The HUD of the loaded game scene, or null.
    static HeadUpDisplayController* Current();

    // Opens the rating prompt.
    void ShowReviewPopup();
    int ReviewPopupsShown() const { return _reviewPopups; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _reviewPopups = 0;
};

} // namespace scene::ui
