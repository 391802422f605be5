/*
 * Fills a chat message from its JSON push, plain members first and the writer's profile last.
 */
#include "models/chat/Message.h"

#include "engine/codec/Iso8601.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::models::chat {

void from_json(const engine::Json& json, Message& message)
{
    engine::ReadInto(json, "chatType", message.chatType);
    engine::ReadInto(json, "messageID", message.messageID);
    engine::ReadInto(json, "dt", message.dt);
    engine::ReadInto(json, "message", message.message);
    // This is the one read documented to throw, so the four members above are already set when it
    // does.
    message.writer = profiles::ReadProfile(json, "writer");
}

} // namespace vorlApp::models::chat
