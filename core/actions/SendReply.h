#pragma once

#include <string>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "models/messaging/Post.h"
#include "models/messaging/Thread.h"

namespace vorlApp::core::actions {

struct SendReplyResult : DefaultResult {
    // Every post of the thread after the reply, in the order shown.
    std::vector<models::messaging::Post> thread;
};

// Throws engine::CodecError for a post whose writer cannot be read.
void from_json(const engine::Json& json, SendReplyResult& result);

// "sendReply": "message", "replyAs" ("user" or "group"), "threadID" of the given thread.
class SendReply final : public AbstractUpdate<SendReplyResult> {
public:
    using Result = SendReplyResult;

    SendReply(const models::messaging::Thread& thread, const std::string& message, const std::string& replyAs)
        : AbstractUpdate<SendReplyResult>("sendReply")
    {
        AddField("message", std::string_view(message));
        AddField("replyAs", std::string_view(replyAs));
        AddField("threadID", thread.threadID);
    }
};

} // namespace vorlApp::core::actions
