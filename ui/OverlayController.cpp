#include "ui/OverlayController.h"

#include "base/Errors.h"
#include "ui/Build.h"
#include "ui/FeedbackController.h"
#include "ui/UiController.h"
#include "ui/sound/Sound.h"

namespace scene::ui {
namespace {

engine::WeakRef<OverlayController>& TheCurrent()
{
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
    _uiInitialized = UiController::InitializedEvent.Add([this] {
        if (FeedbackController* queue = feedback.Get())
            queue->RegisterEvents();
    });
}

void OverlayController::OnDestroy()
{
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

void OverlayController::ShowShop(const std::string&, bool)
{
    // FIXME: the shop's pages and its low-coins hint come with the shop; its window is not in the
    // fullscreen layer yet, so this ends in the layer's "not found" error.
    ShowFullscreen("shop");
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
    sound::Sound::BUTTON.Play();
    if (Build* overlay = build.Get())
        overlay->ShowPage(pageTag);
    else
        throw vorlApp::UnassignedReferenceException("the overlay has no construction overlay");
}

} // namespace scene::ui
