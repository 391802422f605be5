#pragma once

#include <string>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/PictureRegistry.h"

namespace vorlApp::models::constants {

// A battle booster on sale (map "boosterItems").
struct BoosterItem {
    std::string type;
    // Uses bought at once.
    int charges = 0;
    int coin = 0;
    engine::OrderedMap<std::string, double> effects;
    // Once the sprite registry has loaded.
    Picture icon;

    // The texts "booster_" + type + "_title" and "booster_" + type + "_description".
    std::string title() const;
    std::string description() const;
};

void from_json(const engine::Json& json, BoosterItem& booster);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, BoosterItem& booster);
void to_json(engine::Json& json, const BoosterItem& booster);

} // namespace vorlApp::models::constants
