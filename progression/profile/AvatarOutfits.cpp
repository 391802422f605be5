/*
 * Turns the player's item ids and the catalogue into selections, then compares them or flattens
 * them to ids. The functions read the current models at the time of the call and keep nothing
 * between calls, so a missing user or catalogue gives an empty result. Worn supplies the starting
 * selection, and the two counterpart searches dress the other sex, one from owned items and one
 * from buyable ones.
 */
#include "progression/profile/AvatarOutfits.h"

#include <algorithm>

#include "base/Debug.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/User.h"

namespace vorlApp::progression {

const std::vector<std::string> AvatarOutfits::NOT_REMOVEABLE_SLOTS = {"avatar", "upperBody", "lowerBody"};
// The body's slot "avatar" is not listed, so EqualItems ignores the body and a caller that cares
// has to compare it separately.
const std::vector<std::string> AvatarOutfits::slots = {"eye", "scar", "shirt", "lowerBody", "upperBody", "hat", "gun", "cigar"};

std::optional<AvatarOutfits::Item> AvatarOutfits::Find(int id)
{
    auto con = models::Models::con();
    const Item* item = con ? con->avatarItems.Find(id) : nullptr;
    return item ? std::optional<Item>(*item) : std::nullopt;
}

bool AvatarOutfits::Owned(int id)
{
    auto user = models::Models::user();
    return user && user->avatarItems.find(id) != user->avatarItems.end();
}

AvatarOutfits::Selection AvatarOutfits::Worn()
{
    Selection worn;
    auto user = models::Models::user();
    if (!user)
        return worn;
    for (const auto& [id, wearing] : user->avatarItems) {
        // The player's map holds owned ids with a worn flag; an entry with false is owned but not
        // worn.
        if (!wearing)
            continue;
        std::optional<Item> item = Find(id);
        if (!item) {
            core::Debug::LogError("avatar: the worn item " + std::to_string(id) + " is not in the rules catalogue");
            continue;
        }
        // emplace leaves an existing entry untouched and reports false, which is how a second item
        // in the slot is noticed.
        if (!worn.emplace(item->slot, *item).second)
            core::Debug::LogError("avatar: the worn item " + std::to_string(id) + " shares the slot \"" + item->slot + "\" with "
                                  + std::to_string(worn.at(item->slot).id) + "; the first is kept");
    }
    return worn;
}

AvatarOutfits::Selection AvatarOutfits::OwnedCounterparts(const Selection& worn)
{
    Selection counterparts;
    auto user = models::Models::user();
    if (!user)
        return counterparts;
    for (const auto& [slot, item] : worn) {
        // For a male hat with slotID 3, owned female hats with slotID 1 and then 3 give first = 1
        // and same = 3, and same wins. Without the second one the hat with slotID 1 is used.
        std::optional<Item> first;
        std::optional<Item> same;
        for (const auto& [id, wearing] : user->avatarItems) {
            std::optional<Item> owned = Find(id);
            if (!owned || owned->slot != slot || owned->sex == item.sex)
                continue;
            if (!first)
                first = owned;
            if (owned->slotID == item.slotID) {
                same = owned;
                break;
            }
        }
        if (same)
            counterparts.emplace(slot, *same);
        else if (first)
            counterparts.emplace(slot, *first);
    }
    return counterparts;
}

AvatarOutfits::Selection AvatarOutfits::CatalogueCounterparts(const Selection& outfit)
{
    Selection counterparts;
    auto con = models::Models::con();
    if (!con)
        return counterparts;
    for (const auto& [slot, item] : outfit) {
        const Item* first = nullptr;
        const Item* same = nullptr;
        for (const auto& [id, candidate] : con->avatarItems) {
            // Ownership plays no part here: an owned item that cannot be bought is passed over
            // too.
            if (candidate.slot != slot || candidate.sex == item.sex || !candidate.IsBuyable())
                continue;
            if (!first)
                first = &candidate;
            if (candidate.slotID == item.slotID) {
                same = &candidate;
                break;
            }
        }
        if (same)
            counterparts.emplace(slot, *same);
        else if (first)
            counterparts.emplace(slot, *first);
    }
    return counterparts;
}

bool AvatarOutfits::EqualItems(const Selection& a, const Selection& b)
{
    for (const std::string& slot : slots) {
        auto ia = a.find(slot);
        auto ib = b.find(slot);
        // An empty slot counts as id 0, so a slot filled on one side and empty on the other makes
        // the selections differ.
        const int ida = ia != a.end() ? ia->second.id : 0;
        const int idb = ib != b.end() ? ib->second.id : 0;
        if (ida != idb)
            return false;
    }
    return true;
}

std::vector<int> AvatarOutfits::Ids(const Selection& selection)
{
    std::vector<int> ids;
    if (auto body = selection.find("avatar"); body != selection.end())
        ids.push_back(body->second.id);
    // The map is sorted by slot name, so equal selections give the same list of ids.
    for (const auto& [slot, item] : selection)
        if (slot != "avatar")
            ids.push_back(item.id);
    return ids;
}

bool AvatarOutfits::IsRemoveable(const std::string& slot)
{
    return std::find(NOT_REMOVEABLE_SLOTS.begin(), NOT_REMOVEABLE_SLOTS.end(), slot) == NOT_REMOVEABLE_SLOTS.end();
}

} // namespace vorlApp::progression
