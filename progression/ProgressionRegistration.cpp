/*
 * Plugs the progression screens into registries that the window, town and HUD layers own, so those
 * layers can create them by tag without including a progression header. An entry pairs a tag with
 * a lambda that builds the object under the parent it is handed. Register only stores these
 * factories; the objects come into being when a factory is called.
 */
#include "progression/ProgressionRegistration.h"

#include "progression/intro/IntroHudBuilder.h"
#include "progression/events/EventPagesBuilder.h"
#include "progression/events/HalloweenBossDetailsPage.h"
#include "progression/events/HalloweenEventPage.h"
#include "progression/events/SeasonalEventsBuilder.h"
#include "progression/events/SeasonalEventsController.h"
#include "progression/events/XmasEventPage.h"
#include "progression/profile/ProfilePagesController.h"
#include "progression/profile/ProfileWindowBuilder.h"
#include "progression/quests/Quests.h"
#include "progression/quests/QuestsBuilder.h"
#include "progression/tutorial/Tutorial.h"
#include "town/ATownPart.h"
#include "ui/windows/PageBuilders.h"
#include "ui/hud/HudParts.h"

namespace vorlApp::progression {

void Register()
{
    using scene::ui::FullscreenWindow;
    using scene::ui::Page;
    constexpr const char* PROGRESSION = "progression";
    // The tutorial does its own registration and gets the same first argument as the entries
    // below.
    tutorial::Tutorial::Register(PROGRESSION);
    auto& fullscreen = scene::ui::FullscreenRegistry();
    fullscreen.Add(PROGRESSION, ProfilePagesController::TAG,
        [](engine::GameObject& layer) -> FullscreenWindow& { return BuildProfileWindow(layer); });
    fullscreen.Add(PROGRESSION, Quests::TAG, [](engine::GameObject& layer) -> FullscreenWindow& { return BuildQuests(layer); });
    // Pages are built under a window's content object and not under a layer, so they have a
    // registry of their own and come back as Page.
    auto& pages = scene::ui::PageRegistry();
    pages.Add(PROGRESSION, HalloweenEventPage::TAG, [](engine::GameObject& content) -> Page& { return BuildHalloweenEventPage(content); });
    pages.Add(PROGRESSION, HalloweenBossDetailsPage::TAG, [](engine::GameObject& content) -> Page& { return BuildHalloweenBossPage(content); });
    pages.Add(PROGRESSION, XmasEventPage::TAG, [](engine::GameObject& content) -> Page& { return BuildXmasEventPage(content); });
    // The seasonal decorations of the own town.
    town::ATownPart::Registry().Add(PROGRESSION, SeasonalEventsController::NAME,
        [](town::TownController& town) -> town::ATownPart& { return BuildSeasonalEvents(town); });
    // The factory is offered the HUD controller too, but the intro needs just its place and hands
    // nothing back.
    scene::ui::HudPartRegistry().Add(PROGRESSION, "IntroHUD",
        [](engine::GameObject& place, scene::ui::HeadUpDisplayController&) { intro::BuildIntroHud(place); });
}

} // namespace vorlApp::progression
