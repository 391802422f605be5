/*
 * Passes the core's user-interface calls on to the dialog, window, overlay, feedback and HUD
 * classes. It keeps no state and looks up the scene root, the overlay and the HUD anew on each
 * call, so no pointer is held from one scene to the next. When the overlay is absent, the methods
 * that return bool answer false, so the caller can tell that nothing was shown.
 */
#include "ui/GameUi.h"

#include <utility>

#include "ui/Dialog.h"
#include "ui/FeedbackController.h"
#include "ui/GameController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"

namespace scene::ui {

engine::Subscription GameUi::WhenReady(std::function<void()> handler)
{
    return UiController::InitializedEvent.Add(std::move(handler));
}

engine::Component* GameUi::SceneRoot()
{
    GameController* root = GameController::Instance();
    // A root that exists but is inactive in the hierarchy is reported as null, like a missing one.
    return root && root->GetGameObject().ActiveInHierarchy() ? root : nullptr;
}

void GameUi::ShowDialog(std::string title, std::string message)
{
    Dialog::Show(std::move(title), std::move(message));
}

void GameUi::ShowDialog(std::string title, std::string message, std::string btn1caption,
    std::function<void()> btn1callback, std::string btn2caption)
{
    Dialog::Show(std::move(title), std::move(message), std::move(btn1caption), std::move(btn1callback),
        std::move(btn2caption));
}

void GameUi::SlideOutDialog()
{
    Dialog::SlideOut();
}

void GameUi::ShowWindow(const std::string& tag)
{
    Window::Show(tag);
}

bool GameUi::ShowFullscreen(const std::string& tag)
{
    OverlayController* overlay = OverlayController::Current();
    if (!overlay)
        return false;
    overlay->ShowFullscreen(tag);
    return true;
}

bool GameUi::AddFeedbackMessage(std::string message, std::function<void()> callback)
{
    OverlayController* overlay = OverlayController::Current();
    // Either link may be missing, the overlay or its feedback queue. In both cases the message is
    // discarded and the callback is never called.
    FeedbackController* feedback = overlay ? overlay->feedback.Get() : nullptr;
    if (!feedback)
        return false;
    feedback->AddFeedbackMessage(std::move(message), std::move(callback));
    return true;
}

void GameUi::ShowFeedback()
{
    FeedbackController::ShowInOverlay();
}

void GameUi::ShowReviewPopup()
{
    if (HeadUpDisplayController* hud = HeadUpDisplayController::Current())
        hud->ShowReviewPopup();
}

} // namespace scene::ui
