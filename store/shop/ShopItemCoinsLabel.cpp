/*
 * Turns a product's label type into the colour and caption of the ribbon, or hides the ribbon if
 * there is no label. The colour and caption are chosen first and applied together at the end. Only
 * the expiring label also starts a timer, which rewrites the caption until SetData runs again or
 * the component is disabled.
 */
#include "store/shop/ShopItemCoinsLabel.h"

#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"

namespace vorlApp::store {

void ShopItemCoinsLabel::SetData(const scene::ui::IKelmPaymentProductModel& product)
{
    using models::payment::PaymentLabelType;
    // The old countdown goes before any branch can return; otherwise it would keep writing the
    // former product's time over the new caption.
    _timer.Reset();
    const PaymentLabelType label = product.GetPaymentLabelType();
    if (label == PaymentLabelType::None) {
        GetGameObject().SetActive(false);
        return;
    }
    // Gold is the default, which the best price and famous labels keep; the other known labels
    // replace it.
    engine::Color color = HIGHLIGHT_GOLD;
    std::string caption;
    auto upper = [](const char* key) { return engine::Culture::Current().ToUpper(models::Localization::Get(key)); };
    switch (label) {
    case PaymentLabelType::Best:
        caption = upper("bestPrice");
        break;
    case PaymentLabelType::Hot:
        color = HIGHLIGHT_RED;
        caption = upper("hot");
        break;
    case PaymentLabelType::Famous:
        caption = upper("famous");
        break;
    case PaymentLabelType::Collection:
        color = HIGHLIGHT_BLUE;
        caption = upper("activeCollection");
        break;
    case PaymentLabelType::Expire:
        color = HIGHLIGHT_RED;
        if (const auto expire = product.GetExpire()) {
            // This caption fills the ribbon until the timer first calls back. Without an expiry
            // the caption stays empty, and the red ribbon still shows.
            caption = core::Utilities::FormatTime(*expire - App::ServerNow());
            // The callback holds the text weakly and does not capture this, so a call after the
            // text is gone does nothing.
            engine::WeakRef<engine::Text> shown = text;
            _timer = core::TimerController::RegisterTimer(*expire, [shown](double remaining) {
                const std::string now = core::Utilities::FormatTime(remaining);
                // The text is set only when the formatted time differs, which spares needless
                // writes.
                if (engine::Text* ribbon = shown.Get(); ribbon && ribbon->GetText() != now)
                    ribbon->SetText(now);
            }, 1);
        }
        break;
    default:
        // A label the client does not know leaves the ribbon as it was.
        return;
    }
    if (engine::Image* image = background.Get())
        image->SetColor(color);
    if (engine::Text* shownText = text.Get())
        shownText->SetText(caption);
    GetGameObject().SetActive(true);
}

} // namespace vorlApp::store
