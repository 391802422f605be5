/*
 * Spreads the editor's new items over the cart places, one slot at a time. Slots outside slotOrder
 * are passed over.
 */
#include "progression/profile/CartItemListController.h"

#include "progression/profile/CartItemController.h"

namespace vorlApp::progression {

const std::vector<std::string> CartItemListController::slotOrder = {"eye", "scar", "shirt", "lowerBody", "upperBody", "hat", "gun", "cigar"};

void CartItemListController::Refresh(const AvatarOutfits::Selection& newItems)
{
    for (const std::string& slot : slotOrder) {
        auto entry = _items.find(slot);
        CartItemController* place = entry != _items.end() ? entry->second.Get() : nullptr;
        if (!place)
            continue;
        auto item = newItems.find(slot);
        // A slot without a new item gets nullopt, which clears what its place showed before: with
        // just a hat in newItems, the other places are emptied.
        place->SetItem(item != newItems.end() ? std::optional<AvatarOutfits::Item>(item->second) : std::nullopt);
    }
}

} // namespace vorlApp::progression
