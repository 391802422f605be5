#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/types/Ware.h"

namespace vorlApp::town {

// The texts a page shows when coins cannot buy what its cost lacks (localisation keys).
struct TradeWaresRefusal {
    std::string titleKey = "error";
    std::string textKey = "buyAndStart.tradeWaresMissing";
};

// What the town's buy buttons share when the player may pay missing resources with coins.
class CoinPurchase {
public:
    // Coins for the money the town lacks to pay `cost`; 0 when it has the money. Coins buy money
    // only: when the town lacks a trade ware of the cost, the purchase of `what` is refused with a
    // log line and the page's `refusal` shown to the player, and there is no price. No price either
    // before the town has arrived.
    static std::optional<std::int32_t> CoinsFor(const models::types::Ware& cost, const std::string& what = "a purchase",
        const TradeWaresRefusal& refusal = {});
    // An amount as the player's culture writes it with group separators.
    static std::string N0(std::int32_t amount);
};

} // namespace vorlApp::town
