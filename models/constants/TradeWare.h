#pragma once

#include <string>

#include "engine/codec/Json.h"

namespace vorlApp::models::constants {

// The rules of one trade ware (map "tradeWares", keyed by ware name).
struct TradeWare {
    // Ratings shown on the outpost page.
    int risk = 0;
    int revenue = 0;
    // Average money value of one unit of the ware.
    double average = 0;
};

void from_json(const engine::Json& json, TradeWare& record);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, TradeWare& record);
void to_json(engine::Json& json, const TradeWare& record);

} // namespace vorlApp::models::constants
