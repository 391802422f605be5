/*
 * Fills the bag badge from the product's bag part, or hides the whole badge if that part is
 * missing or counts zero bags.
 */
#include "store/shop/ShopItemCoinsBag.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/payment/PaymentProductWithBagsModel.h"

namespace vorlApp::store {

void ShopItemCoinsBag::SetData(const scene::ui::IKelmPaymentProductModel& product)
{
    const auto* bags = product.GetBagProduct();
    if (!bags || bags->bagNum == 0) {
        GetGameObject().SetActive(false);
        return;
    }
    // A bagNum of 3 reads "+ 3X" and shows bagMulti; 1 shows bagSingle.
    if (engine::Text* text = valueText.Get())
        text->SetText("+ " + std::to_string(bags->bagNum) + "X");
    if (engine::GameObject* multi = bagMulti.Get())
        multi->SetActive(bags->bagNum >= 2);
    if (engine::GameObject* single = bagSingle.Get())
        single->SetActive(bags->bagNum == 1);
    GetGameObject().SetActive(true);
}

} // namespace vorlApp::store
