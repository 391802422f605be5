#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "models/chat/Message.h"

namespace vorlApp::core::serverEvent {

// "chatMessageEvent": a chat message arrived; the chat model takes it.
class ChatMessageEvent final : public AServerEvent<ChatMessageEvent> {
public:
    static constexpr const char* TYPE_NAME = "chatMessageEvent";
    using OnChatMessageEventDelegate = std::function<void(const ChatMessageEvent&)>;

    models::chat::Message message;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("message", event.message);
    };
};

// Throws engine::CodecError for a writer of an unknown "$type": the whole push is then unreadable.

} // namespace vorlApp::core::serverEvent
