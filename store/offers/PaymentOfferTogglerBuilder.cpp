/*
 * Builds the offer button with its icon and countdown and attaches the toggler to the place around
 * it, not to the button, so that the toggler still hears payment changes while the button is
 * hidden.
 */
#include "store/offers/PaymentOfferTogglerBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/offers/PaymentOfferToggler.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::store {

namespace widgets = scene::ui::widgets;
using widgets::Place;

PaymentOfferToggler& BuildPaymentOfferToggler(engine::GameObject& place)
{
    auto& toggler = place.AddComponent<PaymentOfferToggler>();
    // Anchored to the top left corner with a central pivot, the button reaches from 16 to 226
    // across and from 80 to 140 down.
    auto& button = widgets::Rect("OfferButton", place, {{0, 1}, {0, 1}, {210, 60}, {121, -110}, {0.5f, 0.5f}});
    widgets::AddImage(button, "shop_offer_plate");
    auto& icon = widgets::Rect("Icon", button, {{0, 0.5f}, {0, 0.5f}, {52, 52}, {30, 0}});
    widgets::AddImage(icon, "shop_offer").SetType(engine::Image::Type::Simple);
    // The countdown is 210 less 68, so 142 wide, and moved right to leave room for the icon.
    auto& countdown = widgets::Rect("Countdown", button, {{0, 0}, {1, 1}, {-68, 0}, {30, 0}});
    auto& text = widgets::AddText(countdown, "", 24);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(12);
    text.SetResizeTextMaxSize(24);
    toggler.offerCountdown = &text;
    toggler.offerButton = &button;
    button.AddComponent<engine::Button>().OnClick().AddListener([&toggler] { toggler.OnOfferButtonClick(); });
    button.SetActive(false);
    // The place has to be active for the toggler to be enabled and subscribe.
    place.SetActive(true);
    return toggler;
}

} // namespace vorlApp::store
