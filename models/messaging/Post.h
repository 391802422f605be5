#pragma once

#include "engine/codec/Json.h"
#include "engine/platform/Time.h"
#include "models/profiles/IProfile.h"

#include <memory>
#include <string>

namespace vorlApp::models::messaging {

// One post of a mail thread.
class Post {
public:
    int messageID = 0;
    engine::DateTime dt{};
    std::string message;
    // In whose name it was written: a player, a group (group mail) or the administration.
    std::shared_ptr<const profiles::IProfile> writer;
    // The member who wrote a post in the name of a group; none otherwise.
    std::shared_ptr<const profiles::IProfile> userWriter;
};

// Throws engine::CodecError when a profile names an unknown "$type".
void from_json(const engine::Json& json, Post& post);

} // namespace vorlApp::models::messaging
