/*
 * Lays out the offer page with five labelled rows for the player at the left and a product list at
 * the right. The page itself is built at once, but the product entries are not: the page stores
 * BuildEntry as its template, from which AddProduct makes them. Both builders hand their component
 * references to the parts, so later code reaches them without a search by name.
 */
#include "store/offers/PaymentPopupPageBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "store/offers/PaymentPopupPage.h"
#include "store/offers/PaymentProduct.h"
#include "ui/Translator.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::store {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// Texts on the window's light paper.
constexpr engine::Color INK{0.18f, 0.16f, 0.14f, 1};

// The text starts empty and keeps the given size; it is not set to shrink when its place is too
// small.
engine::Text& TextAt(const char* name, engine::GameObject& parent, const Place& place, int size,
                     engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft, engine::Color color = INK)
{
    auto& object = widgets::Rect(name, parent, place);
    return widgets::AddText(object, "", size, anchor, color);
}

void BuildEntry(engine::GameObject& root)
{
    // An object that already has a RectTransform keeps its size; otherwise the entry gets 420 by
    // 64, which fits the 440 wide list.
    if (!root.GetComponent<engine::RectTransform>())
        root.AddComponent<engine::RectTransform>().SetSizeDelta({420, 64});
    widgets::AddImage(root, "panel_dark");
    auto& entry = root.AddComponent<PaymentProduct>();
    entry.valueCoinGain = &TextAt("CoinGain", root, {{0, 0.5f}, {0, 0.5f}, {140, 30}, {80, 12}}, 22, engine::TextAnchor::MiddleLeft, engine::Color::WHITE);
    entry.valueCoinInfo = &TextAt("CoinInfo", root, {{0, 0.5f}, {0, 0.5f}, {140, 24}, {80, -16}}, 16, engine::TextAnchor::MiddleLeft, engine::Color::WHITE);
    entry.valuePrice = &TextAt("Price", root, {{1, 0.5f}, {1, 0.5f}, {110, 30}, {-60, 0}}, 22, engine::TextAnchor::MiddleRight, engine::Color::WHITE);
    // The place is split in two: the value has the upper half of the 56 and the info the lower, 28
    // each.
    auto& discount = widgets::Rect("Discount", root, {{0.5f, 0.5f}, {0.5f, 0.5f}, {100, 56}, {40, 0}});
    entry.discountView = &discount;
    entry.valueDiscount = &TextAt("Value", discount, {{0, 0.5f}, {1, 1}, {0, 0}, {0, 0}}, 20, engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    entry.valueDiscountInfo = &TextAt("Info", discount, {{0, 0}, {1, 0.5f}, {0, 0}, {0, 0}}, 14, engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    auto& hot = widgets::Rect("Hot", root, {{0, 1}, {0, 1}, {50, 24}, {30, -8}});
    widgets::AddImage(hot, "white", {0.86f, 0, 0, 1});
    // AddProduct shows it on the entries it creates.
    hot.SetActive(false);
    entry.hotView = &hot;
    auto& stacks = widgets::Rect("CoinStacks", root, {{0, 0.5f}, {0, 0.5f}, {48, 48}, {30, 0}});
    entry.coinStacks = &stacks;
    entry.imgCoinStack = &widgets::AddImage(stacks, "icon_coin");
    entry.imgCoinStack->SetType(engine::Image::Type::Simple);
}

} // namespace

PaymentPopupPage& BuildPaymentPopupPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("PaymentPopupPage", content, Place::Center({900, 480}));
    object.SetTag(PaymentPopupPage::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<PaymentPopupPage>();
    page.entryTemplate = engine::Prefab("PaymentProduct", &BuildEntry);
    // Member pointers tie a label's key to the field for its value, so a new row is one more pair
    // here. Its field must also be listed in PaymentPopupPage::Start to get a first text.
    const std::pair<const char*, engine::WeakRef<engine::Text> PaymentPopupPage::*> rows[] = {
        {"payment.offer.userID", &PaymentPopupPage::valueUserID}, {"payment.offer.username", &PaymentPopupPage::valueUsername},
        {"payment.offer.country", &PaymentPopupPage::valueCountry}, {"payment.offer.currency", &PaymentPopupPage::valueCurrency},
        {"payment.offer.coins", &PaymentPopupPage::valueCoins}};
    // Rows go down in steps of 44: -40, -84, -128, -172, -216. At 34 high they leave gaps of 10.
    float y = -40;
    for (auto [key, field] : rows) {
        auto& label = TextAt("Label", object, {{0, 1}, {0, 1}, {180, 34}, {110, y}}, 20);
        // The label gets its key through the Translator, while the value's text is set by the
        // page.
        label.GetGameObject().AddComponent<scene::ui::Translator>(key);
        page.*field = &TextAt("Value", object, {{0, 1}, {0, 1}, {200, 34}, {310, y}}, 20);
        y -= 44;
    }
    // The flag stands at -128, the height of the third row, the country's, so it must move if the
    // rows are reordered or spaced differently.
    auto& flag = widgets::Rect("Flag", object, {{0, 1}, {0, 1}, {48, 32}, {440, -128}});
    page.imgFlag = &widgets::AddImage(flag, "white");
    // The list is as high as the page less 40, so 440 of 480. With entries 64 high and 8 apart,
    // six take 424 and fit, while seven would need 496.
    auto& list = widgets::Rect("Products", object, {{1, 0}, {1, 1}, {440, -40}, {-240, 0}});
    auto& layout = list.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(8);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    page.productContainer = &list;
    return page;
}

} // namespace vorlApp::store
