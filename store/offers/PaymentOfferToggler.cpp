/*
 * Shows or hides the offer button to match the payment model and keeps its countdown running. A
 * model change leads to Refresh, which replaces the timer as well as the text, so the button has
 * one timer at most. Disabling drops both the subscription and the timer.
 */
#include "store/offers/PaymentOfferToggler.h"

#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Models.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/payment/APaymentPopup.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void PaymentOfferToggler::OnEnable()
{
    _paymentChanged = models::Payment::Changed.Add([this] {
        if (auto payment = models::Models::payment())
            Refresh(payment->offer);
    });
}

void PaymentOfferToggler::OnDisable()
{
    _paymentChanged.Reset();
    _timer.Reset();
}

void PaymentOfferToggler::Refresh(const models::Payment::Offer& offer)
{
    engine::GameObject* button = offerButton.Get();
    if (offer.IsEmpty()) {
        _timer.Reset();
        if (button)
            button->SetActive(false);
        return;
    }
    _timer.Reset();
    // Set at once, so the button does not appear with an older time. The time left is counted
    // against the server's clock, not the device's.
    if (engine::Text* text = offerCountdown.Get())
        text->SetText(core::Utilities::FormatTime(offer.dtEnd - App::ServerNow()));
    // The timer callback keeps a weak reference to the text instead of this, and does nothing once
    // the text is gone.
    engine::WeakRef<engine::Text> countdown = offerCountdown;
    _timer = core::TimerController::RegisterTimer(offer.dtEnd, [countdown](double remaining) {
        if (engine::Text* text = countdown.Get())
            text->SetText(core::Utilities::FormatTime(remaining));
    }, 1);
    if (button)
        button->SetActive(true);
}

void PaymentOfferToggler::OnOfferButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    auto payment = models::Models::payment();
    scene::ui::OverlayController* overlay = scene::ui::UiController::overlay();
    if (!payment || !overlay)
        return;
    // An offer that has become empty makes PaymentPopup::Show hide the popup.
    if (scene::ui::APaymentPopup* popup = overlay->paymentPopup.Get())
        popup->Show(payment->offer);
}

} // namespace vorlApp::store
