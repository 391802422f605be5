/*
 * Turns taps on the build and window buttons into calls on the overlay controller and HudActions.
 */
#include "ui/hud/MainHudBottomLeftController.h"

#include "ui/Build.h"
#include "ui/OverlayController.h"
#include "ui/hud/HudActions.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

void MainHudBottomLeftController::OnShowBuildMenuClick()
{
    // The overlay plays the click.
    HudActions::Logged("construction overlay", [] {
        // Without a current overlay controller the tap does nothing.
        if (auto* overlay = OverlayController::Current())
            overlay->ShowBuildMenuPage(Build::DEFAULT_PAGE);
    });
}

// The tag comes from the caller, so one handler can serve several buttons.
void MainHudBottomLeftController::OnShowWindowClick(const std::string& windowTag)
{
    sound::Sound::BUTTON.Play();
    HudActions::ShowWindow(windowTag);
}

} // namespace scene::ui
