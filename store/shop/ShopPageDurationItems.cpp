/*
 * Builds one tile per duration item of the rules and chooses which tile the page prefers. Build
 * copies the items out of the catalogue, sorts the copies and moves each into its tile's model, so
 * the shared rules stay unchanged. Preferred relies on those tiles having been given their item by
 * Init.
 */
#include "store/shop/ShopPageDurationItems.h"

#include <algorithm>

#include "models/Constants.h"
#include "models/Models.h"

namespace vorlApp::store {

void ShopPageDurationItems::Build()
{
    auto rules = models::Models::con();
    engine::GameObject* container = itemContainer.Get();
    if (!rules || !container || !tileTemplate)
        return;
    std::vector<models::constants::DurationItem> items;
    for (const auto& [type, item] : rules->durationItems)
        items.push_back(item);
    // A stable sort keeps items with equal sort in catalogue order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.sort < b.sort; });
    for (auto& item : items) {
        ShopItemDuration& tile = tileTemplate(*container);
        Add(tile);
        tile.Init(DurationItemModel(std::move(item)));
    }
}

AShopItem* ShopPageDurationItems::Preferred() const
{
    // The cast holds as long as Build adds only ShopItemDuration tiles, and item() needs a tile
    // that Init has filled.
    for (const auto& each : _shopItems)
        if (auto* tile = static_cast<ShopItemDuration*>(each.Get()); tile && tile->IsBuyable() && tile->item().isActive())
            return tile;
    return AShopItemsPage::Preferred();
}

} // namespace vorlApp::store
