#pragma once

#include "models/ChangeSubscription.h"
#include "models/chat/ChatHistory.h"
#include "models/chat/Message.h"

#include <nlohmann/ordered_map.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorlApp::models::chat {

// The chat of this run: the latest messages of the global channel and of the group's channel,
// kept in memory only (the server is told the highest id held per channel at start), and the
// broadcast that tells open chat windows about each new message. One instance, made by Init.
class Chat {
public:
    // The info overlay's chat display shows no channel.
    static constexpr const char* CHANNEL_NONE = "NONE";
    static constexpr const char* CHANNEL_GLOBAL = "global";
    static constexpr const char* CHANNEL_GROUP = "group";

    using ChatMessageBroadcast = std::function<void(const Message& message)>;

    // Raised with every message just stored: `_chat = Chat::OnBroadcast.Add(handler);`
    class BroadcastEvent {
    public:
        [[nodiscard]] ChangeSubscription Add(ChatMessageBroadcast handler) const;
    };
    static constexpr BroadcastEvent OnBroadcast{};

    // Makes the chat of the run for its owner (the application) to keep; the static operations
    // below reach it until it is destroyed, which also ends the broadcast's registrations. While one
    // exists, a second call throws InvalidOperationException "chat instance already exists".
    [[nodiscard]] static std::unique_ptr<Chat> Init();

    ~Chat();
    Chat(const Chat&) = delete;
    Chat& operator=(const Chat&) = delete;

    // The history of "global" or "group". Throws InvalidOperationException "instance is null"
    // before Init, ArgumentException "chat channel <type> doesn't exist" for any other name.
    static ChatHistory& GetChannel(std::string_view type);
    // Oldest first: all messages for msgNum -1, else the last msgNum. Throws as GetChannel.
    static std::vector<Message> GetChannelMessages(std::string_view type, int msgNum);
    // The highest message id held in the channel; 0 when it is empty or before Init. Throws
    // ArgumentException for an unknown channel.
    static int GetMaxMessageID(std::string_view type);

    // The chat push's handler, which the chat's owner subscribes to the pushed chat messages when
    // it makes the chat: stores the message in its channel, then broadcasts it. A message for a
    // channel the client does not know, or one before Init, is logged and dropped; the rest of its
    // push batch goes on.
    static void OnChatMessageEvent(const Message& message);

    void AddMessage(std::string_view type, Message message);
    // Raises OnBroadcast with the message.
    void Broadcast(const Message& message) const;

    // Channel name -> history, "global" first, then "group".
    nlohmann::ordered_map<std::string, ChatHistory> channels;

private:
    Chat();

    static inline Chat* _instance = nullptr;
};

} // namespace vorlApp::models::chat
