/*
 * Decides what a tap on an upgrade button leads to and sends the matching town request. A running
 * job is offered for completion at its coin price. Otherwise the coins for resources and for the
 * job are added up: a total of zero starts the upgrade at once, a higher one asks through a dialog
 * first.
 */
#include "town/BuildingPurchase.h"

#include "base/Debug.h"
#include "core/actions/TownRequests.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "town/CoinPurchase.h"
#include "town/TownRequests.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/UpgradeButton2.h"

namespace vorlApp::town {
namespace {

using models::Localization;

} // namespace

std::string BuildingPurchase::BuyAndStartMessage(std::int32_t missingMoney, bool buysJob, std::int32_t coins)
{
    std::string line = buysJob ? Localization::Get("buyAndStart.building.job") : std::string();
    // The resource text goes in front, so with both parts the message names the money before the
    // job.
    if (missingMoney > 0)
        line = Localization::Get("buyAndStart.building.resources", {"num", CoinPurchase::N0(missingMoney)}) + " " + line;
    return line + "\n" + Localization::Get("buy.confirm.text", {"price", CoinPurchase::N0(coins)});
}

void BuildingPurchase::PurchaseBuildingUpgrade(const models::Town::Building& building, scene::ui::UpgradeButton2& button,
    ClickSound sound)
{
    if (!button.Interactable() || !button.GetGameObject().ActiveInHierarchy())
        return;
    if (sound == ClickSound::Play)
        scene::sound::Sound::BUTTON.Play();
    auto town = models::Models::town();
    if (!town) {
        core::Debug::LogError("upgrade of \"" + building.type + "\" without a town");
        return;
    }
    const std::string type = building.type;
    // The dialog may outlive the page that asked.
    const engine::WeakRef<scene::ui::UpgradeButton2> locked = &button;
    if (const models::Town::NextEntry* next = town->GetNextBuilding(type)) {
        // The id is copied out because the callback runs only once the dialog is confirmed, when
        // next may no longer be valid.
        const std::int32_t nextID = next->nextID;
        scene::ui::Dialog::ConfirmBuy(next->GetCompletionCoins(), [nextID, locked] {
            TownRequests::Send(std::make_shared<core::actions::FinishNext>(nextID), locked.Get());
        });
        return;
    }
    const models::types::Ware& costs = building.upgradeCosts;
    const std::optional<std::int32_t> priced = CoinPurchase::CoinsFor(costs, "upgrade of \"" + type + "\"",
        {"buyAndStart.building.title", "buyAndStart.building.wares"});
    // Without a price there is nothing to offer, so no request is sent.
    if (!priced)
        return;
    const std::int32_t resourceCoins = *priced;
    const std::int32_t jobCoins = town->GetJobCoins();
    // 5 coins for resources and 3 for the job ask for 8 in one dialog.
    const std::int32_t total = resourceCoins + jobCoins;
    if (total <= 0) {
        TownRequests::Send(std::make_shared<core::actions::UpgradeBuilding>(type), &button);
        return;
    }
    // Zero here makes the message leave out the resource part, as when coins are due for the job
    // alone.
    const std::int32_t missingMoney = resourceCoins > 0 ? costs.money() - town->wares.money() : 0;
    scene::ui::Dialog::ConfirmBuy(total,
        [type, locked] { TownRequests::Send(std::make_shared<core::actions::BuyAndStartBuilding>(type), locked.Get()); },
        Localization::Get("buyAndStart.building.title"), BuyAndStartMessage(missingMoney, jobCoins > 0, total));
}

} // namespace vorlApp::town
