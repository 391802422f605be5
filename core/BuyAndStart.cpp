/*
 * Prices missing money by the hours of town production that would cover it. GetCoinsForCost
 * accepts a cost of money alone and passes it to GetCoinsForMoney, which divides the shortfall by
 * GetMoneyPerHour and lets CoinPrice round the coins. Waiting time goes straight to CoinPrice. No
 * result is kept, so a price follows the models as they stand at the call.
 */
#include "core/BuyAndStart.h"

#include <algorithm>

#include "base/Errors.h"
#include "models/CoinPrice.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/constants/Lookup.h"

namespace vorlApp::core {
namespace {

using models::constants::At;
using models::constants::Loaded;

constexpr double MIN_MONEY_PER_HOUR = 2000;
constexpr const char* TRADE_WARES[] = {"whisky", "bubbly", "schnaps", "beer"};

} // namespace

double BuyAndStart::GetMoneyPerHour()
{
    auto town = Loaded(models::Models::town(), "town");
    auto con = Loaded(models::Models::con(), "con");
    double value = At(town->maxProduction, "money", "town.maxProduction");
    for (const char* ware : TRADE_WARES)
        value += At(town->maxProduction, ware, "town.maxProduction") * At(con->tradeWares, ware, "con.tradeWares").average;
    // The floor also keeps the divisor in GetCoinsForMoney above zero for a town that produces
    // nothing.
    return std::max(value, MIN_MONEY_PER_HOUR);
}

std::int32_t BuyAndStart::GetCoinsForMoney(std::int32_t required)
{
    std::int32_t money = Loaded(models::Models::town(), "town")->wares.money();
    if (money >= required)
        return 0;
    // In 64 bits: a negative stock and a large cost must not overflow.
    auto missing = std::int64_t(required) - std::int64_t(money);
    // With 1000 in stock, 5000 required and 2000 an hour, 4000 is missing, which is priced as two
    // hours.
    return models::CoinPrice::WholeCoins(double(missing) / GetMoneyPerHour() * COINS_PER_HOUR);
}

std::int32_t BuyAndStart::GetCoinsForCost(const models::types::Ware& required)
{
    if (required.whisky() != 0 || required.bubbly() != 0 || required.schnaps() != 0 || required.beer() != 0)
        throw ArgumentException("required = " + required.ToString());
    return GetCoinsForMoney(required.money());
}

std::int32_t BuyAndStart::GetCoinsForTime(double seconds)
{
    return models::CoinPrice::ForTime(seconds);
}

} // namespace vorlApp::core
