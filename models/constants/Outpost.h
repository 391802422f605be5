#pragma once

#include <string>

#include "engine/codec/Json.h"

namespace vorlApp::models::constants {

// One outpost (map "outposts", keyed by its id, which is also the number of its region).
struct Outpost {
    int outpostID = 0;
    std::string name;
    // Seconds of one transport.
    int duration = 0;
    // Rating shown.
    int speed = 0;
};

void from_json(const engine::Json& json, Outpost& record);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Outpost& record);
void to_json(engine::Json& json, const Outpost& record);

} // namespace vorlApp::models::constants
