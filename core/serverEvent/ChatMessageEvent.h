#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "chatMessageEvent": a chat message arrived.
class ChatMessageEvent final : public AServerEvent<ChatMessageEvent> {
public:
    static constexpr const char* TYPE_NAME = "chatMessageEvent";
    using OnChatMessageEventDelegate = std::function<void(const ChatMessageEvent&)>;
};

} // namespace vorlApp::core::serverEvent
