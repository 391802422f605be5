/*
 * Builds one tile per skin on offer and chooses which tile the page prefers. Build works on sorted
 * copies, leaving the shared rules unchanged. Preferred takes the first tile with something left
 * to do, be it buying or activating, and otherwise defers to the base page.
 */
#include "store/shop/ShopPageSkins.h"

#include <algorithm>

#include "models/Constants.h"
#include "models/Models.h"

namespace vorlApp::store {

void ShopPageSkins::Build()
{
    auto rules = models::Models::con();
    engine::GameObject* container = itemContainer.Get();
    if (!rules || !container || !tileTemplate)
        return;
    std::vector<models::constants::SkinItem> items;
    for (const auto& [type, item] : rules->skinItems)
        if (item.type != "default")
            items.push_back(item);
    // Higher values come first, so 30 precedes 10; equal ones keep catalogue order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.sort > b.sort; });
    for (auto& item : items) {
        ShopItemSkin& tile = tileTemplate(*container);
        Add(tile);
        tile.Init(SkinItemModel(std::move(item)));
    }
}

AShopItem* ShopPageSkins::Preferred() const
{
    for (const auto& each : _shopItems)
        if (AShopItem* tile = each.Get(); tile && tile->IsBuyable())
            return tile;
    return AShopItemsPage::Preferred();
}

} // namespace vorlApp::store
