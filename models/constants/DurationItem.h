#pragma once

#include <string>

#include "engine/codec/Json.h"
#include "models/PictureRegistry.h"

namespace vorlApp::models::constants {

// A timed item on sale (map "durationItems").
struct DurationItem {
    std::string type;
    // Seconds the item lasts.
    int duration = 0;
    int coin = 0;
    int sort = 0;
    // Once the sprite registry has loaded.
    Picture icon;
};

void from_json(const engine::Json& json, DurationItem& record);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, DurationItem& record);
void to_json(engine::Json& json, const DurationItem& record);

} // namespace vorlApp::models::constants
