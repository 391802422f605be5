/*
 * Builds the object tree of the game's UI: one canvas with the UiController, and under it the HUD,
 * the content layer with its window and the overlay layer with its popups, notices and loading
 * indicator. The builders return references whose addresses are stored in the layer controllers,
 * so those pointers serve as long as the objects exist. Fullscreen pages and the payment popup
 * come from registries, which must be filled before BuildUiRoot is called.
 */
#include "ui/UiRootBuilder.h"

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Build.h"
#include "ui/BuildBuilder.h"
#include "ui/Dialog.h"
#include "ui/ContentController.h"
#include "ui/DialogBuilder.h"
#include "ui/EscapeKey.h"
#include "ui/FeedbackController.h"
#include "ui/feedback/FeedbackBuilder.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/LinkNotice.h"
#include "ui/LoadingIndicator.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"
#include "ui/hud/HudBuilder.h"
#include "ui/payment/APaymentPopup.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/FullscreenWindow.h"
#include "ui/windows/FullscreenWindowController.h"
#include "ui/windows/PageBuilders.h"
#include "ui/windows/WindowBuilder.h"

namespace scene::ui {
namespace {

using widgets::Place;

// Top right under the menu button, spinning while it shows.
void BuildLoadingIndicator(engine::GameObject& overlay)
{
    auto& object = widgets::Rect("LoadingIndicator", overlay, {{1, 1}, {1, 1}, {64, 64}, {-56, -140}});
    auto& indicator = object.AddComponent<LoadingIndicator>();
    auto& spinner = widgets::Rect("Spinner", object, Place::Stretch());
    auto& ring = widgets::AddImage(spinner, "loading");
    ring.SetType(engine::Image::Type::Simple);
    // It spins over buttons (a window's close button at 800x600): a click goes to what is under it.
    ring.SetRaycastTarget(false);
    auto spin = std::make_shared<engine::AnimationClip>("Spin", true);
    // 0 and -360 degrees are the same orientation, so the middle key at -180 is what makes the
    // ring go round.
    spin->AddRotation("", {{0, engine::Quaternion::Euler(0, 0, 0)}, {0.5f, engine::Quaternion::Euler(0, 0, -180)},
                              {1, engine::Quaternion::Euler(0, 0, -360)}});
    spinner.AddComponent<engine::Animator>().AddState("Spin", spin);
    // Only the child is hidden; the object with the LoadingIndicator stays active and is given the
    // spinner to work with.
    spinner.SetActive(false);
    indicator.animation = &spinner;
}

} // namespace

UiRoot BuildUiRoot()
{
    auto& canvas = widgets::ScreenCanvas("UI");
    auto& root = canvas.AddComponent<UiController>();
    canvas.AddComponent<EscapeKey>();

    HeadUpDisplayController& hud = HudBuilder::Build(canvas);

    auto& contentObject = widgets::Rect("Content", canvas, Place::Stretch());
    auto& content = contentObject.AddComponent<ContentController>();
    content.window = &BuildWindow(contentObject);

    auto& overlayObject = widgets::Rect("Overlay", canvas, Place::Stretch());
    auto& overlay = overlayObject.AddComponent<OverlayController>();
    auto& fullscreen = widgets::Rect("Fullscreen", overlayObject, Place::Stretch());
    // Switched off before the pages are built into it, so that building them shows nothing.
    fullscreen.SetActive(false);
    overlay.fullscreenWindow = &fullscreen.AddComponent<FullscreenWindowController>();
    for (const auto& entry : FullscreenRegistry().Entries())
        entry.value(fullscreen);
    // Installed gives null when there is no popup builder; paymentPopup is then not assigned.
    if (const PaymentPopupBuilder* popup = PaymentPopupRegistry().Installed())
        overlay.paymentPopup = &(*popup)(overlayObject);
    overlay.build = &BuildConstructionOverlay(overlayObject);
    overlay.feedback = &BuildFeedback(overlayObject);
    overlay.dialog = &BuildDialog(overlayObject);
    BuildLoadingIndicator(overlayObject);
    LinkNotice::Build(overlayObject);

    root.SetLayers(&hud, &overlay, &content);
    // Comes last, once the controllers have their pointers and the root its layers.
    canvas.SetActive(true);
    return {root, hud};
}

} // namespace scene::ui
