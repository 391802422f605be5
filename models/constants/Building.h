#pragma once

#include <string>

#include "engine/codec/Json.h"
#include "models/PictureRegistry.h"

namespace vorlApp::models::constants {

// The rules of one building type (map "buildings").
struct Building {
    std::string type;
    int maxLevel = 0;
    // The client tells apart "production" and "storage".
    std::string clazz;
    // The ware the building produces or stores ("money" or a trade ware); empty for the others.
    std::string resource;
    // Attached once the sprite registry has loaded: the building's picture, its effect pictures
    // (a production building's ware and its depot, a storage building's depot, another building's
    // own) and its icon.
    Picture image;
    Picture primaryEffectIcon;
    Picture secondaryEffectIcon;
    Picture iconTransparent;
};

void from_json(const engine::Json& json, Building& building);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Building& building);
void to_json(engine::Json& json, const Building& building);

} // namespace vorlApp::models::constants
