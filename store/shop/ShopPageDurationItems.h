#pragma once

#include <functional>

#include "store/shop/AShopItemsPage.h"
#include "store/shop/ShopItemDuration.h"

namespace vorlApp::store {

// The shop's page of durationItems of the rules catalogue, ascending by their sort; it prefers
// the first owned item, else the first (every duration item is buyable).
class ShopPageDurationItems final : public AShopItemsPage {
public:
    std::function<ShopItemDuration&(engine::GameObject& container)> tileTemplate;

protected:
    void Build() override;
    AShopItem* Preferred() const override;
};

} // namespace vorlApp::store
