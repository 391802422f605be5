/*
 * Keeps a pool of coin tiles in step with the products of the payment controller. Awake creates
 * the pool, and until then Show and Preselect do nothing. While the page is enabled, a change of
 * the payment model runs Refresh, which asks for the products and hands them to Show once they
 * arrive. Preselect works on the tiles already in the pool when the page is enabled.
 */
#include "store/shop/ShopPageCoins.h"

#include "models/Payment.h"
#include "store/shop/Shop.h"
#include "ui/GameController.h"
#include "ui/payment/IPaymentController.h"

namespace vorlApp::store {

void ShopPageCoins::Awake()
{
    _shopItemPool.emplace(core::GOPool<ShopItemCoins>::Create(tileTemplate));
}

void ShopPageCoins::OnEnable()
{
    // The handler captures this directly, so the subscription must not outlive the page; OnDisable
    // ends it.
    _paymentChanged = models::Payment::Changed.Add([this] { Refresh(); });
    Preselect();
}

void ShopPageCoins::OnDisable()
{
    _paymentChanged.Reset();
}

void ShopPageCoins::Refresh()
{
    scene::GameController* root = scene::GameController::Instance();
    if (!root || !root->payment)
        return;
    // The products may arrive after the page is gone, hence the weak reference.
    engine::WeakRef<ShopPageCoins> self = this;
    root->payment->GetProducts().Done([self](const scene::ui::IPaymentController::Products& products) {
        if (ShopPageCoins* page = self.Get())
            page->Show(products);
    });
}

void ShopPageCoins::Show(const scene::ui::IPaymentController::Products& products)
{
    engine::GameObject* container = itemContainer.Get();
    if (!container || !_shopItemPool)
        return;
    // Mark and Trim enclose the whole loop, and the early return comes before Mark, so a pass once
    // begun is also finished.
    _shopItemPool->Mark();
    for (const auto& product : products) {
        ShopItemCoins& tile = _shopItemPool->AddTo(*container);
        tile.shop = shop.Get();
        tile.SetData(product);
    }
    _shopItemPool->Trim();
}

void ShopPageCoins::Preselect()
{
    using models::payment::PaymentLabelType;
    if (!_shopItemPool || _shopItemPool->Count() == 0)
        return;
    for (ShopItemCoins& tile : *_shopItemPool)
        if (tile.IsSelected())
            return;
    // Labels form the outer loop, so priority beats position: with a hot tile first and an
    // expiring one second, the second is clicked.
    for (PaymentLabelType wanted : {PaymentLabelType::Expire, PaymentLabelType::Hot, PaymentLabelType::Famous}) {
        for (ShopItemCoins& tile : *_shopItemPool) {
            if (tile.product() && tile.product()->GetPaymentLabelType() == wanted) {
                tile.OnClick();
                return;
            }
        }
    }
    // Returns in its first round; the loop is just the way to reach the first tile.
    for (ShopItemCoins& tile : *_shopItemPool) {
        tile.OnClick();
        return;
    }
}

} // namespace vorlApp::store
