#pragma once

#include <cstdint>
#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// The chat window's requests. A sent message reaches the chat only through the server's push.

// "sendChatMessage": "type" (the channel, "global" or "group"), "message" (trimmed by the caller,
// never empty).
class SendChatMessage final : public AbstractUpdate<DefaultResult> {
public:
    SendChatMessage(const std::string& channel, const std::string& message)
        : AbstractUpdate<DefaultResult>("sendChatMessage")
    {
        AddField("type", std::string_view(channel));
        AddField("message", std::string_view(message));
    }
};

// "reportGlobalChatMessage": "messageID" of the message reported to the moderators.
class ReportGlobalChatMessage final : public AbstractUpdate<DefaultResult> {
public:
    explicit ReportGlobalChatMessage(std::int32_t messageID) : AbstractUpdate<DefaultResult>("reportGlobalChatMessage")
    {
        AddField("messageID", messageID);
    }
};

} // namespace vorlApp::core::actions
