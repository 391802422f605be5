/*
 * Passes the town's requests on to the HUD, window, overlay and UI root, and announces them in the
 * log and through Requested. The HUD, window, overlay and UI root are looked up on every call and
 * skipped when absent. The announcement is made even then, so it tells what was asked for, not
 * what was shown.
 */
#include "town/TownUi.h"

#include "engine/platform/Log.h"
#include "ui/FeedbackController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"

namespace vorlApp::town {
namespace {

// The view's name in the announcement; the town's states show one view each.
std::string Name(HudView view)
{
    // A view without a name here is announced by its number, so value 7 would read "HUD 7".
    switch (view) {
    case HudView::MAIN:
        return "MAIN";
    case HudView::EXIT_TOWN:
        return "EXIT_TOWN";
    case HudView::START:
        return "START";
    case HudView::PLAY:
        return "PLAY";
    case HudView::DEFENSE:
        return "DEFENSE";
    default:
        return std::to_string(static_cast<int>(view));
    }
}

void Announce(const std::string& request)
{
    engine::Log::Info("town: " + request);
    TownUi::Requested.Emit(request);
}

} // namespace

void TownUi::ShowHud(HudView view)
{
    if (auto* hud = scene::ui::UiController::headUpDisplay())
        hud->Show(view);
    Announce("HUD " + Name(view));
}

void TownUi::HideBuildingMenu()
{
    if (auto* hud = scene::ui::UiController::headUpDisplay())
        hud->HideBuildingMenu();
    Announce("hide building menu");
}

// Visibility is read before hiding, while it still tells whether a window was open. IfOpen with a
// closed window therefore hides without sound, just as None does.
void TownUi::HideWindow(CloseSound sound)
{
    // The close sound belongs to a window that was open.
    if (scene::ui::Window::GetInstance())
        scene::ui::Window::Hide(sound == CloseSound::IfOpen && scene::ui::Window::IsVisible());
    Announce(sound == CloseSound::IfOpen ? "hide window" : "hide window silently");
}

// Announced before the window is shown, unlike the other requests, so listeners hear of it ahead
// of anything that showing the page sets off.
void TownUi::ShowWindow(const std::string& tag)
{
    Announce("show window " + tag);
    if (scene::ui::Window::GetInstance())
        scene::ui::Window::Show(tag);
}

void TownUi::ShowAll(bool show)
{
    if (scene::ui::UiController::Instance())
        scene::ui::UiController::ShowAll(show);
    Announce(show ? "show the UI" : "hide the UI");
}

void TownUi::HideFullscreen()
{
    if (auto* overlay = scene::ui::OverlayController::Current())
        overlay->HideFullscreen();
    Announce("hide fullscreen");
}

void TownUi::ContinueFeedback()
{
    scene::ui::FeedbackController::ShowInOverlay();
    Announce("continue feedback");
}

} // namespace vorlApp::town
