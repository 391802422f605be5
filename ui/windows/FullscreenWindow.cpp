/*
 * Passes a window's show and hide requests on to the overlay, and throws when no overlay is set.
 */
#include "ui/windows/FullscreenWindow.h"

#include "base/Errors.h"
#include "engine/scene/GameObject.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"

namespace scene::ui {
namespace {

OverlayController& Overlay()
{
    OverlayController* overlay = UiController::overlay();
    if (!overlay)
        throw vorlApp::UnassignedReferenceException("no instance set for UiController");
    return *overlay;
}

} // namespace

void FullscreenWindow::Show()
{
    // The window is named by its tag, so its object must carry the right one before this call.
    Overlay().ShowFullscreen(GetGameObject().Tag());
}

void FullscreenWindow::Hide()
{
    // Takes no window: whichever one is open gets hidden.
    Overlay().HideFullscreen();
}

} // namespace scene::ui
