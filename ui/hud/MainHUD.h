#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "ui/hud/HudMasks.h"

namespace scene::ui {

class IntroOverlay;
class MainHudBottomLeftController;
class MainHudBottomRightController;
class MainHudMiddleLeftController;
class MainHudTopLeftController;
class MainHudTopRightController;

// The town's and the map's HUD: the five corners, the building menu and the group-war items, each
// shown by its bit of HUDPart.
class MainHUD final : public engine::Component {
public:
    static constexpr HUDPart STANDARD_VIEW = HUDPart(31);
    // The standard view with the places of the group-war items, which hide themselves while there
    // is no war to count down to or to show; without them here they could never show.
    static constexpr HUDPart DEFAULT_VIEW = STANDARD_VIEW | HUDPart::GW_COUNTDOWN | HUDPart::GW_STANDINGS;

    engine::WeakRef<MainHudTopLeftController> topLeft;
    engine::WeakRef<MainHudTopRightController> topRight;
    engine::WeakRef<MainHudMiddleLeftController> middleLeft;
    engine::WeakRef<MainHudBottomLeftController> bottomLeft;
    engine::WeakRef<MainHudBottomRightController> bottomRight;
    engine::WeakRef<engine::GameObject> buildingMenu;
    engine::WeakRef<engine::GameObject> gwCountdown;
    engine::WeakRef<engine::GameObject> gwStandings;
    engine::WeakRef<IntroOverlay> introOverlayBuild;
    engine::WeakRef<IntroOverlay> introOverlayMap;
    engine::WeakRef<IntroOverlay> introOverlayLeft;
    engine::WeakRef<IntroOverlay> introOverlayRecruit;

    // Shows exactly the parts whose bits are set.
    void Show(HUDPart parts);
    HUDPart current() const { return _currentParts; }

    // With the intro nothing shows and the corners' intro-marked controls are hidden; without it
    // the default view shows with every control and no intro overlay.
    void PrepareForIntro(bool introEnabled);
    void ResetIntroOverlays();
    // Hides (intro active) or shows the direct children of `parent` marked DisableDuringIntro.
    static void PrepareIntroComponents(engine::GameObject& parent, bool introActive);

private:
    HUDPart _currentParts = STANDARD_VIEW;
};

} // namespace scene::ui
