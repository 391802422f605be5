#include "progression/ProgressionRegistration.h"

#include "progression/intro/IntroHudBuilder.h"
#include "ui/hud/HudParts.h"

namespace vorlApp::progression {

void Register()
{
    constexpr const char* PROGRESSION = "progression";
    scene::ui::HudPartRegistry().Add(PROGRESSION, "IntroHUD",
        [](engine::GameObject& place, scene::ui::HeadUpDisplayController&) { intro::BuildIntroHud(place); });
}

} // namespace vorlApp::progression
