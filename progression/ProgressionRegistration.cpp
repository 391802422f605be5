#include "progression/ProgressionRegistration.h"

#include "progression/profile/ProfilePagesController.h"
#include "progression/profile/ProfileWindowBuilder.h"
#include "progression/quests/Quests.h"
#include "progression/quests/QuestsBuilder.h"
#include "progression/tutorial/Tutorial.h"
#include "ui/windows/PageBuilders.h"

namespace vorlApp::progression {

void Register()
{
    using scene::ui::FullscreenWindow;
    constexpr const char* PROGRESSION = "progression";
    tutorial::Tutorial::Register(PROGRESSION);
    auto& fullscreen = scene::ui::FullscreenRegistry();
    fullscreen.Add(PROGRESSION, ProfilePagesController::TAG,
        [](engine::GameObject& layer) -> FullscreenWindow& { return BuildProfileWindow(layer); });
    fullscreen.Add(PROGRESSION, Quests::TAG, [](engine::GameObject& layer) -> FullscreenWindow& { return BuildQuests(layer); });
}

} // namespace vorlApp::progression
