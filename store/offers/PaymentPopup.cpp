/*
 * Fills the offer popup from a payment offer and opens or closes it by switching its own object.
 * Show serves both the first opening and later model changes, and an empty offer closes the popup.
 * The subscription lasts only while the popup is enabled, so a hidden one does not open by itself
 * when a new offer arrives.
 */
#include "store/offers/PaymentPopup.h"

#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void PaymentPopup::OnEnable()
{
    _paymentChanged = models::Payment::Changed.Add([this] {
        if (auto payment = models::Models::payment())
            Show(payment->offer);
    });
}

void PaymentPopup::OnDisable()
{
    _paymentChanged.Reset();
}

void PaymentPopup::Show(const models::Payment::Offer& offer)
{
    using models::Localization;
    if (offer.IsEmpty()) {
        Hide();
        return;
    }
    // Reached only with an offer that is not empty, so after the popup closes offer() still gives
    // the last one shown.
    _offer = offer;
    const bool starter = offer.type == "starter";
    if (engine::Image* image = offerImage.Get())
        image->SetSprite(starter ? bgStarter : bgNormal);
    // The offer's type picks the text: "starter" leads to the key "titleTeaser_starter", so a new
    // type needs its own title and text keys.
    if (engine::Text* shown = title.Get())
        shown->SetText(Localization::Get("titleTeaser_" + offer.type, {"percent", offer.percent}));
    if (engine::Text* shown = text.Get())
        shown->SetText(Localization::Get("textTeaser_" + offer.type, {"percent", offer.percent}) + "\n"
            + Localization::Get("textTeaserMaxBonus", {"bonus", offer.maxBonus}));
    const engine::Culture& culture = engine::Culture::Current();
    if (engine::Text* shown = valid.Get()) {
        const std::string ends = culture.FormatDate(offer.dtEnd, engine::Culture::DateStyle::LongDate, engine::TimeZoneChoice::Local)
            + " " + culture.FormatDate(offer.dtEnd, engine::Culture::DateStyle::ShortTime, engine::TimeZoneChoice::Local);
        shown->SetText(Localization::Get("payment.offer.validity", {"ends", ends}));
    }
    // P0 formats a fraction as a whole percentage, so 25 becomes 0.25 and reads as 25 percent.
    if (engine::Text* shown = percent.Get())
        shown->SetText(starter ? Localization::Get("payment.offer.special")
                               : Localization::Get("payment.offer.percent", {"bonus", culture.FormatNumber(offer.percent * 0.01, "P0")}));
    // Activated last, when the texts are in place. For a popup already open this is skipped, so
    // updates are not logged as new openings.
    if (!GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(true);
        engine::Log::Info("payment: the offer popup shows");
    }
}

void PaymentPopup::Hide()
{
    if (GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(false);
        engine::Log::Info("payment: the offer popup hides");
    }
}

void PaymentPopup::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    Hide();
}

void PaymentPopup::OnContentClick()
{
    scene::sound::Sound::BUTTON.Play();
    // Closed first, so that the popup does not stay over the shop.
    Hide();
    if (scene::ui::OverlayController* overlay = scene::ui::UiController::overlay())
        overlay->ShowCoinShop(false);
}

} // namespace vorlApp::store
