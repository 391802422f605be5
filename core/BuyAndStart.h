#pragma once

#include <cstdint>

#include "models/CoinPrice.h"
#include "models/types/Ware.h"

namespace vorlApp::core {

// The client's estimate of the coins that buy missing money or skip waiting time, shown on the
// buy buttons. The server sets the real price. Every amount is rounded up to whole coins. The
// operations read the current town and rules catalogue: a model that has not arrived is an
// InvalidOperationException, a missing production or trade-ware entry a KeyNotFoundException.
class BuyAndStart {
public:
    // Coins per hour of the town's production, and per hour of waiting.
    static constexpr double COINS_PER_HOUR = models::CoinPrice::COINS_PER_HOUR;
    static constexpr double COINS_PER_SECOND = models::CoinPrice::COINS_PER_SECOND;

    // The town's production per hour valued in money (the trade wares at their average price), at
    // least 2000.
    static double GetMoneyPerHour();
    // Coins for the money the town lacks to reach `required`; 0 when it has enough.
    static std::int32_t GetCoinsForMoney(std::int32_t required);
    // The same for a cost of money alone; ArgumentException("required = " + the cost) for a cost
    // with any trade ware.
    static std::int32_t GetCoinsForCost(const models::types::Ware& required);
    // Coins to skip `seconds` of waiting (models::CoinPrice::ForTime).
    static std::int32_t GetCoinsForTime(double seconds);
};

} // namespace vorlApp::core
