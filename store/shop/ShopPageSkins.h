#pragma once

#include <functional>

#include "store/shop/AShopItemsPage.h"
#include "store/shop/ShopItemSkin.h"

namespace vorlApp::store {

// The shop's page of unit skins of the rules catalogue but the "default" one, descending by their
// sort; it prefers the first skin not in use, else the first.
class ShopPageSkins final : public AShopItemsPage {
public:
    std::function<ShopItemSkin&(engine::GameObject& container)> tileTemplate;

protected:
    void Build() override;
    AShopItem* Preferred() const override;
};

} // namespace vorlApp::store
