/*
 * Fills a mail post from JSON. Plain values are read into their fields, while both profiles are
 * assigned from the profile reader and replace what the post held.
 */
#include "models/messaging/Post.h"

#include "engine/codec/Iso8601.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::models::messaging {

void from_json(const engine::Json& json, Post& post)
{
    engine::ReadInto(json, "messageID", post.messageID);
    engine::ReadInto(json, "dt", post.dt);
    engine::ReadInto(json, "message", post.message);
    post.writer = profiles::ReadProfile(json, "writer");
    post.userWriter = profiles::ReadProfile(json, "userWriter");
}

} // namespace vorlApp::models::messaging
