#pragma once

#include <string>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/PictureRegistry.h"

namespace vorlApp::models::constants {

// A unit skin on sale (map "skinItems").
struct SkinItem {
    std::string type;
    // Price in coins.
    int coin = 0;
    // Effect name -> value.
    engine::OrderedMap<std::string, double> effects;
    // Display order.
    int sort = 0;
    // Once the sprite registry has loaded.
    Picture image;
    Picture icon;
};

void from_json(const engine::Json& json, SkinItem& record);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, SkinItem& record);
void to_json(engine::Json& json, const SkinItem& record);

} // namespace vorlApp::models::constants
