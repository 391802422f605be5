/*
 * Draws the money overview from the current town. Awake makes the row pool, OnEnable subscribes
 * Refresh to changes of the town and OnDisable ends that. Refresh writes the two gauges with their
 * texts, then refills the pool. Widgets are checked one by one, so a page that lacks some still
 * draws the others.
 */
#include "town/MoneyPage.h"

#include <exception>

#include "base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Town.h"
#include "town/BuildingTexts.h"
#include "town/MoneyInfoItem.h"

namespace vorlApp::town {

std::string MoneyPage::GetTitle() const
{
    return models::Localization::Get("moneyOverview");
}

void MoneyPage::Awake()
{
    // Without a template there is no pool, and Refresh stops after the gauges.
    if (moneyInfoTemplate)
        _moneyInfoItems.emplace(core::GOPool<MoneyInfoItem>::Create(moneyInfoTemplate));
}

void MoneyPage::OnEnable()
{
    _townChanged = models::Town::Changed.Add([this] { Refresh(); });
}

void MoneyPage::OnDisable()
{
    _townChanged.Reset();
}

void MoneyPage::Refresh()
{
    auto town = models::Models::town();
    if (!town)
        return;
    // An exception is logged and ends this redraw only: what was written before it stays, and the
    // next change of the town tries again.
    try {
        const float energy = town->GetEnergyLevel();
        const models::Picture& gauge = energy < ENERGY_WARNING ? redIconBg : greenIconBg;
        if (auto* background = productionDisplayBg.Get())
            background->SetSprite(gauge);
        if (auto* fill = productionDisplay.Get()) {
            fill->SetSprite(gauge);
            fill->SetFillAmount(energy);
        }
        // Null when the town has no entry for money, which counts as 0. An entry of 1200 at energy
        // level 0.5 shows 600.
        const double* perHour = town->maxProduction.Find("money");
        if (auto* text = productionText.Get())
            text->SetText(models::Localization::Get("outpost.resourceData.text", {"prod", BuildingTexts::N0((perHour ? *perHour : 0) * energy)}));
        if (auto* text = productionPercent.Get())
            text->SetText(BuildingTexts::P0(energy));

        const double money = town->wares.money();
        const double limit = town->maxWares.money();
        // Not capped: 1500 with a limit of 1200 gives 1.25, in the percentage text too.
        const double level = StorageLevel(money, limit);
        if (auto* fill = storageDisplay.Get())
            fill->SetFillAmount(static_cast<float>(level));
        if (auto* text = storageText.Get())
            text->SetText(BuildingTexts::N0(money) + " / " + BuildingTexts::N0(limit));
        if (auto* text = storagePercent.Get())
            text->SetText(BuildingTexts::P0(level));

        engine::GameObject* container = moneyInfoContainer.Get();
        if (!_moneyInfoItems || !container)
            return;
        auto catalogue = models::Models::con();
        // Mark opens the pass and Trim closes it; the rows must be added in between.
        _moneyInfoItems->Mark();
        for (const auto& [type, building] : town->buildings) {
            const models::constants::Building* con = catalogue ? catalogue->buildings.Find(type) : nullptr;
            // The level is not checked, so an unbuilt producer gets a row as well, which Init
            // greys.
            if (con && con->resource == "money" && con->clazz == "production")
                _moneyInfoItems->AddTo(*container).Init(building);
        }
        _moneyInfoItems->Trim();
    } catch (const std::exception& e) {
        core::Debug::LogException(e, "money page");
    }
}

} // namespace vorlApp::town
