#pragma once

#include <optional>

#include "core/GOPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "store/shop/ShopItemCoins.h"
#include "ui/payment/IPaymentController.h"

namespace vorlApp::store {

class Shop;

// The page "shop_coins": one pooled tile per product of the scene's payment controller, in its
// order, redrawn on every change of the payment model. When it opens and nothing is selected, it
// clicks the first tile labelled to expire, else hot, else famous, else the first.
class ShopPageCoins final : public engine::Component {
public:
    engine::Prefab tileTemplate;
    engine::WeakRef<engine::GameObject> itemContainer;
    engine::WeakRef<Shop> shop;

    void Refresh();
    const core::GOPool<ShopItemCoins>* pool() const { return _shopItemPool ? &*_shopItemPool : nullptr; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const scene::ui::IPaymentController::Products& products);
    void Preselect();

    std::optional<core::GOPool<ShopItemCoins>> _shopItemPool;
    models::ChangeSubscription _paymentChanged;
};

} // namespace vorlApp::store
