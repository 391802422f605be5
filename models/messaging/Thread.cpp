/*
 * Fills one line of the mail thread list from JSON. Plain values are read into their fields; the
 * writer and the list of participants are replaced as a whole by what the profile readers return.
 */
#include "models/messaging/Thread.h"

#include "engine/codec/Iso8601.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::models::messaging {

void from_json(const engine::Json& json, Thread& thread)
{
    engine::ReadInto(json, "threadID", thread.threadID);
    engine::ReadInto(json, "dt", thread.dt);
    engine::ReadInto(json, "messageID", thread.messageID);
    engine::ReadInto(json, "message", thread.message);
    engine::ReadInto(json, "status", thread.status);
    thread.writer = profiles::ReadProfile(json, "writer");
    thread.participants = profiles::ReadProfiles(json, "participants");
}

} // namespace vorlApp::models::messaging
