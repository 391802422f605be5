/*
 * Supplies wording, number formats and small checks about buildings. The shop test compares with a
 * fixed list, the lock test builds on it and asks the map, and the requirement text compares the
 * building's demands with the town's levels.
 */
#include "town/BuildingTexts.h"

#include <array>

#include "engine/platform/Culture.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Models.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::town {

bool BuildingTexts::IsShop(std::string_view type)
{
    static constexpr std::array<std::string_view, 4> SHOPS{"whisky", "bubbly", "schnaps", "beer"};
    for (std::string_view shop : SHOPS)
        if (shop == type)
            return true;
    return false;
}

bool BuildingTexts::IsShopLocked(std::string_view type)
{
    if (!IsShop(type))
        return false;
    auto map = models::Models::map();
    return !map || !map->IsOutpostUnlocked(type);
}

std::optional<std::string> BuildingTexts::MissingRequirement(const models::Town::Building& building, const models::Town& town)
{
    for (const auto& [type, level] : building.buildingRequirements) {
        const models::Town::Building* required = town.buildings.Find(type);
        // A building the town doesn't have counts as unmet too. If level 5 is required, level 4 is
        // reported and level 5 passes.
        if (required && required->level >= level)
            continue;
        return models::Localization::Get("building." + type + ".name") + " " + models::Localization::Get("level") + " "
            + std::to_string(level) + " " + models::Localization::Get("missing");
    }
    return std::nullopt;
}

std::string BuildingTexts::LevelAndMax(std::int32_t level, std::int32_t maxLevel)
{
    return std::to_string(level) + scene::ui::StringExtensions::Color(" | " + std::to_string(maxLevel), "#666666");
}

// Whole numbers in the current culture's style.
std::string BuildingTexts::N0(double value)
{
    return engine::Culture::Current().FormatNumber(value, "N0");
}

// Takes a fraction, not a percentage: 0.25 is written as 25 percent.
std::string BuildingTexts::P0(double value)
{
    return engine::Culture::Current().FormatNumber(value, "P0");
}

} // namespace vorlApp::town
