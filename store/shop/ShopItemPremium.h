#pragma once

#include <optional>

#include "store/shop/AShopItem.h"
#include "store/shop/PremiumItemModel.h"

namespace engine {
class Text;
}

namespace vorlApp::store {

// A premium item: bought once; an owned one shows that it is active instead of its price.
class ShopItemPremium final : public AShopItem {
public:
    engine::WeakRef<engine::Image> icon;
    engine::WeakRef<engine::Text> itemName;
    engine::WeakRef<engine::Text> price;
    engine::WeakRef<engine::GameObject> priceContainer;
    engine::WeakRef<engine::GameObject> txtActive;

    void Init(PremiumItemModel item);
    void UpdateState() override;

    bool IsBuyable() const override { return _item && !_item->isActive(); }
    void Buy() override;
    models::Picture GetIcon() const override { return _item ? _item->icon() : nullptr; }
    std::string GetDescription() const override { return _item ? _item->description() : std::string(); }

private:
    std::optional<PremiumItemModel> _item;
};

} // namespace vorlApp::store
