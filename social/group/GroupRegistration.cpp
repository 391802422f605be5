/*
 * Hands builder functions to the registries for pages, fullscreen windows and HUD parts, adds an
 * opener for feedback messages, and installs a tap handler on the map's war sectors. All of them
 * go in under the same "social" key. The page, window and HUD functions receive the parent object
 * from their caller and pass it on to a builder, so the registering code creates no widgets
 * itself.
 */
#include "social/group/GroupRegistration.h"

#include "map/GroupWarSectorPage.h"
#include "social/group/GroupPagesController.h"
#include "social/group/GroupWarCountdown.h"
#include "social/group/GroupWarHudBuilder.h"
#include "social/group/GroupWarPageBuilders.h"
#include "social/group/GroupWarRegistrationPage.h"
#include "social/group/GroupWarResult.h"
#include "social/group/GroupWarResultBuilder.h"
#include "social/group/GroupWarSectorDetailsPage.h"
#include "social/group/GroupWindowBuilder.h"
#include "social/rank/RanksPage.h"
#include "social/rank/RanksPageBuilder.h"
#include "ui/FeedbackController.h"
#include "ui/hud/HudParts.h"
#include "ui/windows/PageBuilders.h"

namespace vorlApp::social {

void RegisterGroups()
{
    using scene::ui::FullscreenWindow;
    using scene::ui::Page;
    constexpr const char* SOCIAL = "social";
    auto& pages = scene::ui::PageRegistry();
    // The written return type matters: without it the lambda would deduce a plain value and try to
    // copy the page instead of returning a reference to the one that was built.
    pages.Add(SOCIAL, GroupWarRegistrationPage::TAG,
        [](engine::GameObject& content) -> Page& { return BuildGroupWarRegistrationPage(content); });
    pages.Add(SOCIAL, GroupWarSectorDetailsPage::TAG,
        [](engine::GameObject& content) -> Page& { return BuildGroupWarSectorDetailsPage(content); });
    pages.Add(SOCIAL, RanksPage::TAG, [](engine::GameObject& content) -> Page& { return BuildRanksPage(content); });
    auto& windows = scene::ui::FullscreenRegistry();
    // Windows are built into a layer, whereas the pages above are built into a content object.
    windows.Add(SOCIAL, GroupPagesController::TAG, [](engine::GameObject& layer) -> FullscreenWindow& { return BuildGroupWindow(layer); });
    windows.Add(SOCIAL, GroupWarResult::TAG, [](engine::GameObject& layer) -> FullscreenWindow& { return BuildGroupWarResult(layer); });
    auto& hud = scene::ui::HudPartRegistry();
    // HUD builders return nothing, and the controller they are offered stays unnamed because only
    // the place is needed.
    hud.Add(SOCIAL, "GroupWarCountdown",
        [](engine::GameObject& place, scene::ui::HeadUpDisplayController&) { GroupWarHudBuilder::BuildCountdown(place); });
    hud.Add(SOCIAL, "GroupWarStandings",
        [](engine::GameObject& place, scene::ui::HeadUpDisplayController&) { GroupWarHudBuilder::BuildStandings(place); });
    scene::ui::FeedbackController::OpenerRegistry().Add(SOCIAL, std::string(scene::ui::FeedbackController::GROUP_WAR_RESULT),
        &GroupWarResult::OpenFromEvent);
    // The map's war sectors open their page on the tapped sector.
    map::GroupWarSectorPage().Install(SOCIAL, [](int index) { GroupWarSectorDetailsPage::Open(index); });
}

} // namespace vorlApp::social
