#pragma once

#include <string>

#include "engine/codec/Json.h"

namespace vorlApp::models::constants {

// One position of an attacking or a defense set-up (lists "battlePositions" and
// "defensePositions").
struct UnitPosition {
    int position = 0;
    // The position's effect in percent; set-ups rank positions by it, highest first.
    double effectValue = 0;
};

void from_json(const engine::Json& json, UnitPosition& record);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, UnitPosition& record);
void to_json(engine::Json& json, const UnitPosition& record);

} // namespace vorlApp::models::constants
