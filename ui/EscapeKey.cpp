/*
 * Turns a press of Escape into closing one thing, the topmost. CloseTop asks the overlay's layers
 * first, then the page window, then the head-up display, and goes on only while the answer is
 * empty. Each layer is closed through its own handler, so its usual effects take place. The
 * strings returned serve both as the log text and as the signal to stop, with \"-\" meaning that
 * the key is used up though nothing closed.
 */
#include "ui/EscapeKey.h"

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "ui/Build.h"
#include "ui/Dialog.h"
#include "ui/FeedbackController.h"
#include "ui/GameController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/OverlayController.h"
#include "ui/Window.h"
#include "ui/hud/ReviewPopup.h"
#include "ui/windows/FullscreenWindow.h"
#include "ui/windows/FullscreenWindowController.h"

namespace scene::ui {
namespace {

// Only the key going down counts, so one press with its release does not close two things.
bool IsEscape(const engine::InputEvent& event)
{
    return event.type == engine::InputEventType::KeyDown && event.key == engine::InputEvent::KEY_ESCAPE;
}

// The window's close button as it is on screen now: its child "Close", else the last one (the
// one drawn on top) of its buttons named "Close" or "CloseButton"; null when none takes a press.
engine::Button* CloseButtonOf(FullscreenWindow& window)
{
    // A hidden or disabled button must not be pressed on the player's behalf, as a tap could not
    // reach it either.
    auto usable = [](engine::Button* button) {
        return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable();
    };
    if (engine::Transform* close = window.GetTransform().Find(FullscreenWindow::CLOSE_BUTTON))
        if (auto* button = close->GetGameObject().GetComponent<engine::Button>(); usable(button))
            return button;
    // Each usable match replaces the one before. With matches A, B and C where C is disabled, B is
    // returned.
    engine::Button* found = nullptr;
    for (engine::Button* button : window.GetGameObject().GetComponentsInChildren<engine::Button>()) {
        const std::string& name = button->GetGameObject().Name();
        if ((name == FullscreenWindow::CLOSE_BUTTON || name == FullscreenWindow::CLOSE_BUTTON_NESTED) && usable(button))
            found = button;
    }
    return found;
}

// The overlay's layers, top first; each returns what it closed, or "" to let the next one try.
// A layer that shows something Escape must not close answers "-".
std::string CloseInOverlay(OverlayController& overlay)
{
    if (!overlay.GetGameObject().ActiveInHierarchy())
        return {};
    if (Dialog* dialog = overlay.dialog.Get(); dialog && Dialog::Visible()) {
        dialog->OnBackgroundClick();
        return "the dialog";
    }
    if (FeedbackController* feedback = overlay.feedback.Get(); feedback && feedback->OnScreen()) {
        feedback->OnNextClick();
        return "the popup";
    }
    // A construction overlay already sliding out is passed over, so a second Escape during the
    // slide reaches the next layer.
    if (Build* build = overlay.build.Get(); build && build->IsActive() && !build->IsSlidingOut()) {
        build->SlideOut();
        return "the construction overlay";
    }
    if (FullscreenWindowController* layer = overlay.fullscreenWindow.Get()) {
        if (FullscreenWindow* window = layer->Active()) {
            // Without a usable button the window still covers what lies below, hence the \"-\"
            // instead of an empty answer.
            engine::Button* button = CloseButtonOf(*window);
            if (!button)
                return "-";
            // Copied before the press, because the press may close the window and change the
            // active tag.
            const std::string tag = layer->activeTag();
            button->Press();
            return "the fullscreen window \"" + tag + "\"";
        }
    }
    return {};
}

// The same contract as CloseInOverlay, for the layers of the head-up display. The order matters:
// the prompt and the menu go before the defense view, so Escape leaves the defense only when
// neither is open.
std::string CloseInHud(HeadUpDisplayController& hud)
{
    if (!hud.GetGameObject().ActiveInHierarchy())
        return {};
    if (ReviewPopup* prompt = hud.GetGameObject().GetComponentInChildren<ReviewPopup>()) {
        prompt->Hide();
        return "the rating prompt";
    }
    if (engine::GameObject* menu = hud.buildingMenu.Get(); menu && menu->ActiveInHierarchy()) {
        hud.HideBuildingMenu();
        return "the building menu";
    }
    if (HasAny(hud.views(), HUDView::DEFENSE)) {
        // While a transition runs, or without a controller, the key is used up with \"-\" and no
        // second view change is started.
        if (GameController* root = GameController::Instance(); root && !root->IsTransitionRunning()) {
            root->OnLastViewPanClick();
            return "the defense";
        }
        return "-";
    }
    return {};
}

} // namespace

void EscapeKey::Awake()
{
    // The handler captures nothing, since CloseTop is static and finds the current controllers at
    // each press. The subscription is kept in _input until OnDestroy resets it.
    _input = engine::Input::Events().Subscribe([](const engine::InputEvent& event) {
        if (!IsEscape(event))
            return;
        const std::string closed = CloseTop();
        if (!closed.empty())
            engine::Log::Info("escape: closes " + closed);
    });
}

void EscapeKey::OnDestroy()
{
    _input.Reset();
}

std::string EscapeKey::CloseTop()
{
    std::string closed;
    if (OverlayController* overlay = OverlayController::Current())
        closed = CloseInOverlay(*overlay);
    // The page window is tried only if the overlay answered with an empty string; a \"-\" from
    // there skips this step and the next.
    if (closed.empty() && Window::IsVisible() && Window::GetInstance()->GetGameObject().ActiveInHierarchy()) {
        const Page* page = Window::GetInstance()->Current();
        // Read before the close, which may change the current page. Without a page the tag is
        // empty, but closed still is not, so the search ends here.
        const std::string tag = page ? page->GetGameObject().Tag() : std::string();
        Window::GetInstance()->OnCloseClick(true);
        closed = "the window \"" + tag + "\"";
    }
    if (closed.empty())
        if (HeadUpDisplayController* hud = HeadUpDisplayController::Current())
            closed = CloseInHud(*hud);
    // The stop sign stays internal: callers get an empty string for it, and Awake then logs
    // nothing.
    return closed == "-" ? std::string() : closed;
}

} // namespace scene::ui
