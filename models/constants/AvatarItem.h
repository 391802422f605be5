#pragma once

#include <optional>
#include <string>

#include "engine/codec/Json.h"
#include "engine/platform/Time.h"

namespace vorlApp::models::constants {

// One avatar item (map "avatarItems", keyed by its id): a body or something worn.
struct AvatarItem {
    // Items of these slots cost nothing while the player owns fewer than this many of the slot,
    // unless they are sold only for a time.
    static constexpr int FREE_ITEMS_PER_SLOT = 3;

    int id = 0;
    std::string sex;
    // Where it is worn: "avatar" (the body), "eye", "scar", "shirt", "upperBody", ...
    std::string slot;
    // Number of the design within its slot.
    int slotID = 0;
    std::string name;
    // Coins; -1 for an item that is not for sale.
    int price = 0;
    // The sale window, both ends inclusive; no value is no bound.
    std::optional<engine::DateTime> dtStart;
    std::optional<engine::DateTime> dtEnd;

    // Items are the same item when their ids are equal.
    bool Equals(const AvatarItem& item) const { return id == item.id; }
    // sex + "." + slot + "." + slotID
    std::string ToString() const;
    // For sale, and the server clock is within the sale window.
    bool IsBuyable() const;
    // The coins this player pays for it now: 0 when owned; 0 for a permanent "shirt" or "hair"
    // while the player owns fewer than three items of that slot; else `price`.
    int GetUserPrice() const;
};

void from_json(const engine::Json& json, AvatarItem& item);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, AvatarItem& item);
void to_json(engine::Json& json, const AvatarItem& item);

} // namespace vorlApp::models::constants
