#pragma once

#include <string>

#include "engine/codec/Json.h"

namespace vorlApp::core::actions {

// The "result" member of every answer. Result classes of single requests derive from it (most
// requests use DefaultResult) and read their own members after calling this from_json.
struct Result {
    // "error" marks a failed request; anything else is a success.
    std::string status;
    // The text the server means for the player.
    std::string msg;
    bool isBlocked = false;
    // The client is too old for the server.
    bool needsUpdate = false;

    virtual ~Result() = default;
};

// Lenient: missing, null or mistyped members keep their defaults. A value that is no object
// throws engine::CodecError: a text or a number in its place is not an answer.
void from_json(const engine::Json& json, Result& result);

} // namespace vorlApp::core::actions
