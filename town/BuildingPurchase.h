#pragma once

#include <cstdint>
#include <string>

#include "models/Town.h"

namespace scene::ui {
class UpgradeButton2;
}

namespace vorlApp::town {

enum class ClickSound { Play, Silent };

// The one upgrade purchase behind every building's upgrade button (the upgrade page, the rows of
// the construction pages and of the outposts): completes a running upgrade for coins, starts one
// with the town's resources, or buys the missing money and a job slot with coins and starts it.
class BuildingPurchase {
public:
    // Ignored while the button is locked or hidden (a request of an earlier tap runs).
    static void PurchaseBuildingUpgrade(const models::Town::Building& building, scene::ui::UpgradeButton2& button,
        ClickSound sound);

    // The confirmation of a bought start: what is missing, a line break, then the price line.
    static std::string BuyAndStartMessage(std::int32_t missingMoney, bool buysJob, std::int32_t coins);
};

} // namespace vorlApp::town
