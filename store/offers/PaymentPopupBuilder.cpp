/*
 * Builds the offer popup as a full-size root with a dimmed background and a central box, and hands
 * the PaymentPopup component its texts, its image and two backgrounds. The texts start empty
 * because Show fills them from the offer. The component sits on the root, the object it switches
 * on and off, so the dimming comes and goes with the box.
 */
#include "store/offers/PaymentPopupBuilder.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/offers/PaymentPopup.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::store {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

constexpr engine::Color INK{0.18f, 0.16f, 0.14f, 1};

// The text shrinks to fit its place, from the given size down to 12, as its length varies with
// language and offer.
engine::Text& TextAt(const char* name, engine::GameObject& parent, const Place& place, int size, engine::Color color = INK)
{
    auto& object = widgets::Rect(name, parent, place);
    auto& text = widgets::AddText(object, "", size, engine::TextAnchor::MiddleCenter, color);
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMinSize(12);
    text.SetResizeTextMaxSize(size);
    return text;
}

} // namespace

PaymentPopup& BuildPaymentPopup(engine::GameObject& overlay)
{
    auto& root = widgets::Rect("PaymentPopup", overlay, Place::Stretch());
    // Stays off until PaymentPopup::Show activates it.
    root.SetActive(false);
    // The dimming has no button, so no handler here reacts to a click beside the box.
    widgets::AddImage(widgets::Rect("Dim", root, Place::Stretch()), "white", {0, 0, 0, 0.6f});
    auto& popup = root.AddComponent<PaymentPopup>();
    // Both are fetched once; Show chooses between them by the offer's type.
    popup.bgNormal = engine::SpriteLibrary::Get("shop_offer_normal");
    popup.bgStarter = engine::SpriteLibrary::Get("shop_offer_starter");

    auto& box = widgets::Rect("Content", root, Place::Center({720, 420}));
    widgets::AddImage(box, "panel");
    // The whole box leads to the shop; the close button has a handler of its own.
    box.AddComponent<engine::Button>().OnClick().AddListener([&popup] { popup.OnContentClick(); });
    auto& image = widgets::Rect("OfferImage", box, {{0, 0.5f}, {0, 0.5f}, {220, 220}, {150, 20}});
    popup.offerImage = &widgets::AddImage(image, "shop_offer_normal");
    popup.offerImage->SetType(engine::Image::Type::Simple);
    popup.offerImage->SetPreserveAspect(true);
    popup.percent = &TextAt("Percent", box, {{0, 0}, {0, 0}, {240, 60}, {150, 70}}, 40, {0.78f, 0.13f, 0.14f, 1});
    // Title, text and validity are narrower than the box and shifted right by 130, clear of the
    // picture at the left: the title is 720 less 300, so 420 wide.
    popup.title = &TextAt("Title", box, {{0, 1}, {1, 1}, {-300, 70}, {130, -60}}, 34);
    auto& text = TextAt("Text", box, {{0, 0}, {1, 1}, {-320, -200}, {130, 10}}, 24);
    popup.text = &text;
    popup.valid = &TextAt("Valid", box, {{0, 0}, {1, 0}, {-300, 40}, {130, 50}}, 20, {0.35f, 0.3f, 0.25f, 1});

    auto& close = widgets::Rect("Close", box, {{1, 1}, {1, 1}, {56, 56}, {-10, -10}});
    widgets::AddImage(close, "close").SetType(engine::Image::Type::Simple);
    close.AddComponent<engine::Button>().OnClick().AddListener([&popup] { popup.OnCloseClick(); });
    return popup;
}

} // namespace vorlApp::store
