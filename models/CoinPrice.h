#pragma once

#include <cstdint>

namespace vorlApp::models {

// The client's coin prices of what it estimates itself: skipping waiting time, and turning an
// amount of money into coins. The server sets the real price; these are what the buy buttons show.
// Pure functions of their arguments; the estimates that read the town and the catalogue are
// core::BuyAndStart's.
class CoinPrice {
public:
    // Coins per hour of production or of waiting.
    static constexpr double COINS_PER_HOUR = 12.0;
    static constexpr double COINS_PER_SECOND = 0.0033333333333333335;

    // Rounded up to whole coins; an estimate beyond 32 bits is capped, as coins are shown and
    // compared as 32-bit numbers.
    static std::int32_t WholeCoins(double coins);
    // Coins to skip `seconds` of waiting: 12 an hour, one per started 300 s; 0 for no time (and for
    // NaN). The product is taken as the double arithmetic gives it (36000 s cost 121 coins).
    static std::int32_t ForTime(double seconds);
};

} // namespace vorlApp::models
