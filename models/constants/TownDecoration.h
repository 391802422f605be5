#pragma once

#include <string>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"

namespace vorlApp::models::constants {

// One town decoration (map "townDecorations", keyed by its id).
struct TownDecoration {
    int id = 0;
    // Its place in the town.
    int position = 0;
    std::string currency;
    int price = 0;
    engine::OrderedMap<std::string, int> wares;

    // The text "townDecoration_" + id + "_name".
    std::string GetName() const;
};

void from_json(const engine::Json& json, TownDecoration& decoration);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, TownDecoration& decoration);
void to_json(engine::Json& json, const TownDecoration& decoration);

} // namespace vorlApp::models::constants
