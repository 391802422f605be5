/*
 * Turns a cost into a coin price: the trade wares are checked against the town's stock first, and
 * then only the money part is handed to core::BuyAndStart.
 */
#include "town/CoinPurchase.h"

#include "base/Debug.h"
#include "core/BuyAndStart.h"
#include "engine/platform/Culture.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Town.h"
#include "ui/Dialog.h"

namespace vorlApp::town {

std::optional<std::int32_t> CoinPurchase::CoinsFor(const models::types::Ware& cost, const std::string& what,
    const TradeWaresRefusal& refusal)
{
    auto town = models::Models::town();
    // This leaves without a log line or dialog, unlike a refusal.
    if (!town)
        return std::nullopt;
    const models::types::Ware& stock = town->wares;
    // The first ware that falls short ends the check, so a cost lacking both whisky and beer names
    // whisky and shows one dialog. An exact stock passes.
    for (const char* ware : {"whisky", "bubbly", "schnaps", "beer"}) {
        if (cost[ware] > stock[ware]) {
            core::Debug::LogWarning(what + " refused: the town lacks " + ware + " (" + cost.ToString() + "), which coins do not buy");
            scene::ui::Dialog::Show(models::Localization::Get(refusal.titleKey), models::Localization::Get(refusal.textKey));
            return std::nullopt;
        }
    }
    return core::BuyAndStart::GetCoinsForMoney(cost.money());
}

std::string CoinPurchase::N0(std::int32_t amount)
{
    return engine::Culture::Current().FormatNumber(amount, "N0");
}

} // namespace vorlApp::town
