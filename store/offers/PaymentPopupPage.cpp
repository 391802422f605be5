/*
 * Gives the offer page its title and creates its product entries from a template, with a map by
 * product ID that prevents a second entry for the same product.
 */
#include "store/offers/PaymentPopupPage.h"

#include "core/Extensions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "store/offers/PaymentProduct.h"

namespace vorlApp::store {

std::string PaymentPopupPage::GetTitle() const
{
    return models::Localization::Get("payment.offer.title");
}

void PaymentPopupPage::Start()
{
    for (auto* field : {&valueUserID, &valueUsername, &valueCountry, &valueCurrency, &valueCoins})
        if (engine::Text* text = field->Get())
            text->SetText("todo");
}

PaymentProduct* PaymentPopupPage::AddProduct(const std::string& productID)
{
    engine::GameObject* container = productContainer.Get();
    // Null tells the caller that no entry was made, either for want of a container or template or
    // because the ID is already there.
    if (!container || !entryTemplate || _products.contains(productID))
        return nullptr;
    PaymentProduct& entry = core::Extensions::AddInstance<PaymentProduct>(*container, entryTemplate);
    entry.productID = productID;
    // BuildEntry leaves the marker hidden, so it has to be switched on here.
    if (engine::GameObject* hot = entry.hotView.Get())
        hot->SetActive(true);
    _products.emplace(productID, &entry);
    return &entry;
}

} // namespace vorlApp::store
