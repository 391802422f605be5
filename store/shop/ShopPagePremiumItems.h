#pragma once

#include <functional>

#include "store/shop/AShopItemsPage.h"
#include "store/shop/ShopItemPremium.h"

namespace vorlApp::store {

// The shop's page of premiumItems of the rules catalogue, ascending by their sort; it prefers
// the first item not owned, else the first.
class ShopPagePremiumItems final : public AShopItemsPage {
public:
    std::function<ShopItemPremium&(engine::GameObject& container)> tileTemplate;

protected:
    void Build() override;
    AShopItem* Preferred() const override;
};

} // namespace vorlApp::store
