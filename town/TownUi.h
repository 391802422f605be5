#pragma once

#include "engine/event/Event.h"
#include "ui/hud/HudMasks.h"

#include <string>

namespace vorlApp::town {

// The HUD views the town's states show.
using HudView = scene::ui::HUDView;
// Whether closing the content window plays the close sound (only when a window was open).
enum class CloseSound { IfOpen, None };

// What the town asks of the UI root, the HUD, the content window and the feedback queue, in one
// place: each request is logged and announced here, so that the town's flows can be followed, and
// passed on to the part of the UI that is there (a scene without a window, HUD or UI root skips
// it).
class TownUi {
public:
    static void ShowHud(HudView view);
    static void HideBuildingMenu();
    static void HideWindow(CloseSound sound);
    // Opens the window page of the tag.
    static void ShowWindow(const std::string& tag);
    // Shows or hides the whole UI.
    static void ShowAll(bool show);
    static void HideFullscreen();
    // Lets the feedback queue show what waited while a battle was staged.
    static void ContinueFeedback();

    static inline engine::Event<const std::string&> Requested{"TownUi.Requested"};
};

} // namespace vorlApp::town
