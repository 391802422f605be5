#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "models/constants/AvatarItem.h"

namespace vorlApp::progression {

// What the avatar editor works with: a selection (slot to item) and the catalogue's view of the
// player's items.
class AvatarOutfits {
public:
    using Item = models::constants::AvatarItem;
    using Selection = std::map<std::string, Item>;

    // Slots that are never empty, and the slots a selection is compared by.
    static const std::vector<std::string> NOT_REMOVEABLE_SLOTS;
    static const std::vector<std::string> slots;

    // The worn items by slot. A worn id the catalogue lacks is logged and left out; of two worn
    // items of one slot the first in the player's order is kept and the other logged.
    static Selection Worn();
    // For each worn item an owned item of the other sex in its slot: the same design when owned,
    // else the first owned in the player's order; slots without one are left out.
    static Selection OwnedCounterparts(const Selection& worn);
    // The player owns the item.
    static bool Owned(int id);
    // The catalogue item of an id, or none.
    static std::optional<Item> Find(int id);
    // The items of every slot of `slots` have the same ids (0 for an empty slot).
    static bool EqualItems(const Selection& a, const Selection& b);
    // For each item of `outfit`, a counterpart of the other sex from the whole catalogue that can be
    // bought: the same design if there is one, else the first in catalogue order.
    static Selection CatalogueCounterparts(const Selection& outfit);
    // The ids of a selection, the body first and then by slot name.
    static std::vector<int> Ids(const Selection& selection);
    static bool IsRemoveable(const std::string& slot);
};

} // namespace vorlApp::progression
