#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/types/Ware.h"

namespace vorlApp::town {

// What the town's buy buttons share when the player may pay missing resources with coins.
class CoinPurchase {
public:
    // Coins for the money the town lacks to pay `cost`; 0 when it has the money. Coins buy money
    // only: when the town lacks a trade ware of the cost, the purchase is refused with a message to
    // the player (and a log line) and there is no price.
    static std::optional<std::int32_t> CoinsFor(const models::types::Ware& cost);
    // An amount as the player's culture writes it with group separators.
    static std::string N0(std::int32_t amount);
};

} // namespace vorlApp::town
