#pragma once

#include "engine/event/Event.h"

#include <string>

namespace vorlApp::town {

// The HUD views the town's states show.
enum class HudView { MAIN, EXIT_TOWN, START, PLAY, DEFENSE };
// Whether closing the content window plays the close sound (only when a window was open).
enum class CloseSound { IfOpen, None };

// What the town asks of the HUD, the content window and the feedback queue, in one place.
// FIXME: the HUD's views and building menu, the content window's Hide and the feedback queue's
// Continue come with the UI's windows; until then each request is logged and announced here, so
// that the town's flows can be followed and tested.
class TownUi {
public:
    static void ShowHud(HudView view);
    static void HideBuildingMenu();
    static void HideWindow(CloseSound sound);
    static void HideFullscreen();
    static void ContinueFeedback();

    static inline engine::Event<const std::string&> Requested{"TownUi.Requested"};
};

} // namespace vorlApp::town
