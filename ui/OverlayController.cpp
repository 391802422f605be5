/*
 * Gives the rest of the game one way to the fullscreen windows, the shop, the construction overlay
 * and the feedback queue. Awake registers the object as the current overlay and waits for the UI's
 * initialized event before the queue registers its own events. Window calls go through Layer,
 * which throws when no layer is assigned, while OfferHints quietly does nothing until the UI and
 * the queue exist.
 */
#include "ui/OverlayController.h"

#include "base/Debug.h"
#include "base/Errors.h"
#include "ui/Build.h"
#include "ui/FeedbackController.h"
#include "ui/UiController.h"
#include "ui/payment/AShop.h"
#include "ui/sound/Sound.h"
#include "ui/tutorial/ATutorialStep.h"

namespace scene::ui {
namespace {

engine::WeakRef<OverlayController>& TheCurrent()
{
    // Local to the function, so it is constructed at first use and does not depend on the order in
    // which other statics are set up.
    static engine::WeakRef<OverlayController> current;
    return current;
}

} // namespace

OverlayController* OverlayController::Current()
{
    return TheCurrent().Get();
}

void OverlayController::Awake()
{
    TheCurrent() = this;
    // The queue is looked up when the event fires, so its reference may be assigned after Awake.
    _uiInitialized = UiController::InitializedEvent.Add([this] {
        if (FeedbackController* queue = feedback.Get())
            queue->RegisterEvents();
    });
}

void OverlayController::OnDestroy()
{
    // If another overlay has registered itself in the meantime, the old one must not clear that
    // entry.
    if (TheCurrent() == this)
        TheCurrent().Reset();
}

FullscreenWindowController& OverlayController::Layer() const
{
    FullscreenWindowController* layer = fullscreenWindow.Get();
    if (!layer)
        throw vorlApp::UnassignedReferenceException("the overlay has no fullscreen layer");
    return *layer;
}

void OverlayController::OnShowShopClick(const std::string& pageTag)
{
    sound::Sound::BUTTON.Play();
    ShowShop(pageTag, false);
}

void OverlayController::OnShowCoinShopClick()
{
    sound::Sound::BUTTON.Play();
    ShowCoinShop(false);
}

void OverlayController::ShowShop(const std::string& pageTag, bool showLowCoins)
{
    FullscreenWindowController& layer = Layer();
    // The init function stores the window. Since shop can still hold one from an earlier opening,
    // the check below also asks the layer whether the shop is what it shows now before turning the
    // page.
    layer.Show<AShop>(AShop::TAG, [this](AShop& window) { shop = &window; });
    if (AShop* window = shop.Get(); window && layer.IsVisible() && layer.activeTag() == AShop::TAG)
        window->ShowPage(pageTag);
    if (showLowCoins)
        OfferHints({"shop"});
}

FeedbackController& OverlayController::AddTutorialStep(vorlApp::tutorial::ATutorialStep& step)
{
    if (!feedback)
        throw vorlApp::InvalidOperationException("the overlay has no feedback queue for the step " + step.name());
    return feedback->AddTutorialStep(step);
}

void OverlayController::OfferHints(std::initializer_list<std::string_view> steps)
{
    // Hints offered before the UI is ready are dropped, not kept for later.
    if (!UiController::IsInitialized())
        return;
    OverlayController* overlay = UiController::overlay();
    if (!overlay || !overlay->feedback)
        return;
    // Offered from model handlers: a step that fails is logged, and the handlers after it still run.
    for (std::string_view name : steps) {
        try {
            if (vorlApp::tutorial::ATutorialStep* step = vorlApp::tutorial::ATutorialStep::Find(name))
                overlay->AddTutorialStep(*step);
        } catch (const std::exception& e) {
            vorlApp::core::Debug::LogException(e, "tutorial step " + std::string(name));
        }
    }
    // Runs once after the loop, even when no step was added. It stands outside the try, so an
    // error from here reaches the caller.
    overlay->feedback->Show();
}

void OverlayController::ShowFullscreen(const std::string& tag)
{
    Layer().Show(tag);
}

void OverlayController::HideFullscreen()
{
    Layer().Hide();
}

void OverlayController::ShowBuildMenuPage(const std::string& pageTag)
{
    // Played before the lookup, so the click is heard even when the overlay is missing and the
    // call throws.
    sound::Sound::BUTTON.Play();
    if (Build* overlay = build.Get())
        overlay->ShowPage(pageTag);
    else
        throw vorlApp::UnassignedReferenceException("the overlay has no construction overlay");
}

} // namespace scene::ui
