#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "ui/windows/FullscreenWindowController.h"

namespace vorlApp::tutorial {
class ATutorialStep;
}

namespace scene::ui {

class AShop;
class APaymentPopup;
class Build;
class Dialog;
class FeedbackController;

// The overlay layer of the game scene's UI root: it hosts the message dialog, the fullscreen
// layer, the feedback queue, the construction menu and the payment offer's popup. Windows of
// features not built yet are not found in the fullscreen layer.
class OverlayController final : public engine::Component {
public:
    // The overlay of the loaded game scene, or null.
    static OverlayController* Current();

    engine::WeakRef<Dialog> dialog;
    engine::WeakRef<FullscreenWindowController> fullscreenWindow;
    engine::WeakRef<FeedbackController> feedback;
    // The construction overlay.
    engine::WeakRef<Build> build;
    // The shop window, once it has been opened.
    engine::WeakRef<AShop> shop;
    // The payment offer's popup; null in a scene built without the store.
    engine::WeakRef<APaymentPopup> paymentPopup;

    // Button handlers: play the click, then open the shop on that page (the coin page).
    void OnShowShopClick(const std::string& pageTag);
    void OnShowCoinShopClick();
    // Opens the shop window on that page; when coins are missing (showLowCoins) it also offers the
    // shop's tutorial hint.
    void ShowShop(const std::string& pageTag, bool showLowCoins);
    void ShowCoinShop(bool showLowCoins) { ShowShop("shop_coins", showLowCoins); }

    // Offers the step to the feedback queue (FeedbackController::AddTutorialStep) and returns the
    // queue; an invalid-operation error while the overlay has no queue.
    FeedbackController& AddTutorialStep(vorlApp::tutorial::ATutorialStep& step);
    // Once the UI is ready: queues the hints of these steps that the tutorial offers
    // (ATutorialStep::Registry), in this order, then shows the feedback queue.
    static void OfferHints(std::initializer_list<std::string_view> steps);

    // The fullscreen layer's Show and Hide; the tag errors reach the caller.
    void ShowFullscreen(const std::string& tag);
    template<class T>
    void ShowFullscreen(const std::string& tag, FullscreenWindowController::FullscreenWindowInit<T> init)
    {
        Layer().Show<T>(tag, std::move(init));
    }
    void HideFullscreen();
    // Plays the click, then opens the construction overlay on that page.
    void ShowBuildMenuPage(const std::string& pageTag);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    FullscreenWindowController& Layer() const;

    // The feedback queue hears the server's events from the moment the UI is ready.
    engine::Subscription _uiInitialized;
};

} // namespace scene::ui
