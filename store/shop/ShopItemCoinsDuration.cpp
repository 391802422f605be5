/*
 * Shows the days of a coin collection in one of two layouts, and hides the badge for a product
 * without a collection. The vertical layout serves a collection still for sale, the horizontal one
 * a bought collection. SetData sets both containers before it writes the texts, so a tile given
 * another product does not keep the former layout.
 */
#include "store/shop/ShopItemCoinsDuration.h"

#include <algorithm>

#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/payment/PaymentProductCollectionModel.h"

namespace vorlApp::store {

void ShopItemCoinsDuration::SetData(const scene::ui::IKelmPaymentProductModel& product)
{
    const auto* collection = product.GetCollectionProduct();
    if (!collection) {
        GetGameObject().SetActive(false);
        return;
    }
    const engine::Culture& culture = engine::Culture::Current();
    const bool bought = collection->IsBought();
    if (engine::GameObject* vertical = verticalContainer.Get())
        vertical->SetActive(!bought);
    if (engine::GameObject* horizontal = horizontalContainer.Get())
        horizontal->SetActive(bought);
    if (bought) {
        // A count of -2 is written as 0.
        if (engine::Text* text = horizontalText.Get())
            text->SetText(culture.FormatNumber(std::max(0, collection->GetDaysLeft()), "N0"));
        if (engine::Text* text = horizontalLabel.Get())
            text->SetText(culture.ToUpper(models::Localization::Get("daysLeft")));
    } else {
        // The duration is in seconds and a day has 86400, so 604800 becomes 7. Dividing as double
        // leaves the rounding to the formatter instead of cutting off a part day.
        if (engine::Text* text = verticalText.Get())
            text->SetText(culture.FormatNumber(static_cast<double>(collection->duration) / 86400.0, "N0"));
        if (engine::Text* text = verticalLabel.Get())
            text->SetText(culture.ToUpper(models::Localization::Get("days")));
    }
    GetGameObject().SetActive(true);
}

} // namespace vorlApp::store
