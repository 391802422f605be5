/*
 * Installs the UI's implementations of three interfaces that lower layers declare, all under the
 * name "ui", so that those layers can reach the UI without depending on its classes.
 */
#include "ui/UiRegistration.h"

#include <memory>

#include "core/UserInterface.h"
#include "models/PictureRegistry.h"
#include "models/profiles/IProfileWindows.h"
#include "ui/GameUi.h"
#include "ui/ProfileWindows.h"
#include "ui/ResourcePictures.h"

namespace scene::ui {

void Register()
{
    constexpr const char* UI = "ui";
    vorlApp::core::UserInterface::Registry().Install(UI, std::make_shared<GameUi>());
    vorlApp::models::PictureRegistry::Registry().Install(UI, std::make_shared<ResourcePictures>());
    vorlApp::models::profiles::IProfileWindows::Registry().Install(UI, std::make_shared<ProfileWindows>());
}

} // namespace scene::ui
