/*
 * Turns coin amounts and waiting times into whole coins, rounding up.
 */
#include "models/CoinPrice.h"

#include <cmath>
#include <limits>

namespace vorlApp::models {

std::int32_t CoinPrice::WholeCoins(double coins)
{
    double rounded = std::ceil(coins);
    // Compared before the cast, since converting a double beyond the 32-bit range is undefined
    // behaviour.
    if (rounded >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(rounded);
}

std::int32_t CoinPrice::ForTime(double seconds)
{
    if (!(seconds > 0))
        return 0;
    return WholeCoins(seconds * COINS_PER_SECOND);
}

} // namespace vorlApp::models
