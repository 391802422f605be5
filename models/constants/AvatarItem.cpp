/*
 * Decides whether an avatar item can be bought and what it costs the current player, and converts
 * the item to and from JSON. The sale check needs only the item and the server clock, while the
 * price also depends on the items owned and, for free slots, on the loaded catalogue. The two are
 * independent: the price calculation does not check whether the item is on sale.
 */
#include "models/constants/AvatarItem.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "base/ServerClock.h"
#include "engine/codec/Iso8601.h"
#include "models/Constants.h"
#include "models/ModelReads.h"
#include "models/constants/Lookup.h"
#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

constexpr auto MEMBERS = [](auto& item, auto&& member) {
    member("id", item.id);
    member("sex", item.sex);
    member("slot", item.slot);
    member("slotID", item.slotID);
    member("name", item.name);
    member("price", item.price);
    member("dtStart", item.dtStart);
    member("dtEnd", item.dtEnd);
};

bool HasFreeItems(const std::string& slot)
{
    return slot == "shirt" || slot == "hair";
}

} // namespace

std::string AvatarItem::ToString() const
{
    return fmt::format("{}.{}.{}", sex, slot, slotID);
}

bool AvatarItem::IsBuyable() const
{
    if (price == -1)
        return false;
    // Read once, so that both ends of the window are compared with the same instant.
    const engine::DateTime now = core::ServerClock::Now();
    if (dtStart && now < *dtStart)
        return false;
    if (dtEnd && now > *dtEnd)
        return false;
    return true;
}

int AvatarItem::GetUserPrice() const
{
    // Ownership is tested first, so an owned item costs 0 whatever its price or dates.
    const std::vector<int> owned = reads::OwnedAvatarItemIds();
    if (std::find(owned.begin(), owned.end(), id) != owned.end())
        return 0;
    // Either date alone rules out the free allowance, and this return comes before the catalogue
    // is needed.
    if (!HasFreeItems(slot) || dtStart || dtEnd)
        return price;
    auto con = Loaded(Models::con(), "con");
    int sameSlot = 0;
    for (int ownedID : owned) {
        // Owning two shirts leaves the count at 2 and the next one free; the third match returns
        // the price. At throws if an owned id met before that is not in the catalogue.
        if (At(con->avatarItems, ownedID, "con.avatarItems").slot == slot && ++sameSlot >= FREE_ITEMS_PER_SLOT)
            return price;
    }
    return 0;
}

void from_json(const engine::Json& json, AvatarItem& item)
{
    ReadMembers(json, item, "avatar item", MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, AvatarItem& item)
{
    return ReadMembersFromTokens(reader, first, item, "avatar item", MEMBERS);
}

void to_json(engine::Json& json, const AvatarItem& item)
{
    WriteMembers(json, item, MEMBERS);
}

} // namespace vorlApp::models::constants
