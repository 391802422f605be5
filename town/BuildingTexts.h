#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "models/Town.h"

namespace vorlApp::town {

// What the upgrade page and the construction rows write about a building the same way.
class BuildingTexts {
public:
    // The outpost of each of the four trade-ware shops carries the shop's own name.
    static bool IsShop(std::string_view type);
    // A shop whose outpost has no transport on the map yet (every shop while there is no map).
    static bool IsShopLocked(std::string_view type);
    // The first requirement, in the model's order, that the town does not meet yet: "<name> Level
    // <n> missing".
    static std::optional<std::string> MissingRequirement(const models::Town::Building& building, const models::Town& town);
    // The level, " | " and the maximum level in grey.
    static std::string LevelAndMax(std::int32_t level, std::int32_t maxLevel);
    static std::string N0(double value);
    static std::string P0(double value);
};

} // namespace vorlApp::town
