#pragma once

#include "engine/codec/Json.h"
#include "engine/platform/Time.h"
#include "models/profiles/IProfile.h"

#include <memory>
#include <string>

namespace vorlApp::models::chat {

// One chat message, as the chat push carries it.
class Message {
public:
    // The channel: "global" or "group".
    std::string chatType;
    int messageID = 0;
    engine::DateTime dt{};
    std::string message;
    // Who wrote it; none when the push named nobody.
    std::shared_ptr<const profiles::IProfile> writer;
};

// Reads "chatType", "messageID", "dt", "message" and "writer" (a profile with its "$type"). Throws
// engine::CodecError when the writer names an unknown "$type".
void from_json(const engine::Json& json, Message& message);

} // namespace vorlApp::models::chat
