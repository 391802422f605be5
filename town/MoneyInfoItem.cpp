/*
 * Fills one row of the money page from a building. Init first works out production, stored amount
 * and limit by the building's class, then writes them to the widgets that are there. Amounts it
 * finds no source for stay 0.
 */
#include "town/MoneyInfoItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Wares.h"
#include "town/BuildingTexts.h"

namespace vorlApp::town {

void MoneyInfoItem::Init(const models::Town::Building& building)
{
    auto town = models::Models::town();
    const models::constants::Building con = building.GetCon();
    double production = 0;
    double stored = 0;
    double limit = 0;
    if (con.clazz == "production" && building.level > 0) {
        // An effect of 200 at energy level 0.5 shows 100; without a town the full effect stands.
        production = building.primaryEffect * (town ? town->GetEnergyLevel() : 1.0f);
        auto wares = models::Models::wares();
        if (const models::Wares::BuildingWares* store = wares ? wares->buildings.Find(building.type) : nullptr) {
            stored = store->wares;
            limit = store->maxWares;
        }
    } else if (con.clazz == "storage" && town) {
        // A storage building shows the town's whole stock and limit of its resource, not a share
        // of its own.
        stored = town->wares[con.resource];
        limit = town->maxWares[con.resource];
    }
    const bool built = building.level > 0;
    const engine::Color colour = built ? white : lightGrey;
    // Sets the colour with every text, so a row used again loses the grey of an unbuilt building.
    auto write = [&colour](engine::Text* text, const std::string& value) {
        if (!text)
            return;
        text->SetText(value);
        text->SetColor(colour);
    };
    write(buildingName.Get(), building.GetName());
    write(levelText.Get(), built ? std::to_string(building.level) : "-");
    write(productionDisplay.Get(),
        production > 0 ? models::Localization::Get("outpost.resourceData.text", {"prod", BuildingTexts::N0(production)}) : "-");
    if (auto* bar = storageDisplay.Get()) {
        bar->GetGameObject().SetActive(built);
        // The maximum goes first, so that the value is set against the new range.
        bar->SetMaxValue(static_cast<float>(limit));
        bar->SetValue(static_cast<float>(stored));
    }
    write(storageText.Get(), built ? BuildingTexts::N0(stored) + " / " + BuildingTexts::N0(limit) : "-");
}

} // namespace vorlApp::town
