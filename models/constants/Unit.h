#pragma once

#include <functional>
#include <string>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/types/Ware.h"
#include "models/PictureRegistry.h"

namespace vorlApp::models::constants {

// The rules of one unit type (map "units").
struct Unit {
    std::string type;
    // The unit's class: "battle" for attacking units, "defense" for defense units.
    std::string clazz;
    // Level of the town's building "main" that unlocks the unit.
    int mainLevel = 0;
    // Base recruiting time in seconds.
    int duration = 0;
    int health = 0;
    // Price of one unit.
    types::Ware costs;
    // Power against each opposing unit type.
    engine::OrderedMap<std::string, int> power;
    // The type's icon (a defense unit shows its battle pair's), once the sprite registry has loaded.
    Picture typeIcon;

    // The text "units_" + type + "_name".
    std::string GetTitle() const;
    // The town's building "main" has at least `mainLevel`.
    bool IsUnlocked() const;
    // Recruiting time in seconds: `duration`, changed by the effect "time.units" (a percentage)
    // of the premium item "timeUnits" while the player owns it.
    double GetDuration() const;
    // The unit's picture, once the sprite registry has loaded; the skin does not change it.
    [[nodiscard]] engine::Subscription GetSkinnedImage(const std::string& skin, std::function<void(const Picture&)> callback) const;
};

void from_json(const engine::Json& json, Unit& unit);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Unit& unit);
void to_json(engine::Json& json, const Unit& unit);

} // namespace vorlApp::models::constants
