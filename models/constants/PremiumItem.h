#pragma once

#include <string>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/PictureRegistry.h"

namespace vorlApp::models::constants {

// A permanent premium item on sale (map "premiumItems").
struct PremiumItem {
    std::string type;
    int coin = 0;
    // Effect name -> value; "time.units" of "timeUnits" is a percentage added to recruiting times.
    engine::OrderedMap<std::string, double> effects;
    int sort = 0;
    // Once the sprite registry has loaded.
    Picture icon;
};

void from_json(const engine::Json& json, PremiumItem& record);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, PremiumItem& record);
void to_json(engine::Json& json, const PremiumItem& record);

} // namespace vorlApp::models::constants
