#pragma once

namespace scene::ui {

class HeadUpDisplayController;
class UiController;

struct UiRoot {
    UiController& root;
    HeadUpDisplayController& hud;
};

// The game scene's UI root "UI": a screen canvas at the 1280x720 reference size with, bottom to
// top, the HUD layer "HUD", the content layer "Content" (the window) and the overlay "Overlay"
// (the fullscreen layer "Fullscreen", the feedback queue "Feedback" and the dialog on top).
UiRoot BuildUiRoot();

} // namespace scene::ui
