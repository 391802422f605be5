#include "ui/hud/MainHudBottomLeftController.h"

#include "ui/hud/HudActions.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

void MainHudBottomLeftController::OnShowBuildMenuClick()
{
    sound::Sound::BUTTON.Play();
    // FIXME: the construction menu's page comes with the town's building menu; until then its
    // tag is not found in the fullscreen layer.
    HudActions::ShowFullscreen("build_strategic");
}

void MainHudBottomLeftController::OnShowWindowClick(const std::string& windowTag)
{
    sound::Sound::BUTTON.Play();
    HudActions::ShowWindow(windowTag);
}

} // namespace scene::ui
