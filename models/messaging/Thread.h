#pragma once

#include "engine/codec/Json.h"
#include "engine/platform/Time.h"
#include "models/profiles/IProfile.h"

#include <memory>
#include <string>
#include <vector>

namespace vorlApp::models::messaging {

// One line of the mail thread list: the thread and the message it previews.
class Thread {
public:
    int threadID = 0;
    // When the previewed message was written.
    engine::DateTime dt{};
    int messageID = 0;
    // The previewed text.
    std::string message;
    // "unread", "read" or "ignored"; the list sets it in place once the player's action is sent.
    std::string status;
    // Whose logo the line shows.
    std::shared_ptr<const profiles::IProfile> writer;
    std::vector<std::shared_ptr<const profiles::IProfile>> participants;
};

// Throws engine::CodecError when a profile names an unknown "$type".
void from_json(const engine::Json& json, Thread& thread);

} // namespace vorlApp::models::messaging
