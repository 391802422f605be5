/*
 * Writes the product's bonus as a percentage, then shows or hides the badge by the same value.
 */
#include "store/shop/ShopItemCoinsBonus.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace vorlApp::store {

void ShopItemCoinsBonus::SetData(const scene::ui::IKelmPaymentProductModel& product)
{
    if (engine::Text* text = bonusText.Get())
        text->SetText(std::to_string(product.GetBonus()) + "%");
    // The comparison is strict, so a bonus of exactly 4 stays hidden.
    GetGameObject().SetActive(product.GetBonus() > BONUS_DISPLAY_PERCENT);
}

} // namespace vorlApp::store
