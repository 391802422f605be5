/*
 * Reads the answer to a sendReply request: first the part every DefaultResult has, then the posts
 * of the thread.
 */
#include "core/actions/SendReply.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, SendReplyResult& result)
{
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "thread", result.thread);
    LogLeftOutValues("sendReply", issues);
}

} // namespace vorlApp::core::actions
