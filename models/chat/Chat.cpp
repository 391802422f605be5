/*
 * Keeps the run's chat and passes new messages on to subscribers. Init registers the instance that
 * the static operations work on, while ownership stays with the caller. A pushed message enters
 * through OnChatMessageEvent, is stored in its channel's history and is then broadcast.
 */
#include "models/chat/Chat.h"

#include "base/Debug.h"
#include "base/Errors.h"
#include "models/ChangeHandlers.h"

#include <fmt/format.h>

namespace vorlApp::models::chat {

namespace {

// One list for the whole program: BroadcastEvent has no state of its own, so its Add registers
// here.
constinit ChangeHandlers<const Message&> broadcastHandlers;

} // namespace

ChangeSubscription Chat::BroadcastEvent::Add(ChatMessageBroadcast handler) const
{
    return broadcastHandlers.Add(std::move(handler));
}

Chat::Chat()
{
    channels.emplace(CHANNEL_GLOBAL, ChatHistory());
    channels.emplace(CHANNEL_GROUP, ChatHistory());
}

std::unique_ptr<Chat> Chat::Init()
{
    if (_instance)
        throw InvalidOperationException("chat instance already exists");
    std::unique_ptr<Chat> chat(new Chat());
    // A plain pointer that owns nothing; the destructor resets it, after which Init can be called
    // again.
    _instance = chat.get();
    return chat;
}

Chat::~Chat()
{
    if (_instance != this)
        return;
    _instance = nullptr;
    broadcastHandlers.Clear();
}

ChatHistory& Chat::GetChannel(std::string_view type)
{
    if (!_instance)
        throw InvalidOperationException("instance is null");
    auto found = _instance->channels.find(std::string(type));
    if (found == _instance->channels.end())
        throw ArgumentException(fmt::format("chat channel {} doesn't exist", type));
    return found->second;
}

std::vector<Message> Chat::GetChannelMessages(std::string_view type, int msgNum)
{
    const ChatHistory& history = GetChannel(type);
    // Only -1 means all messages; 0 and other negative numbers give an empty list.
    return msgNum == -1 ? history.GetAllMessages() : history.GetLastMessages(msgNum);
}

int Chat::GetMaxMessageID(std::string_view type)
{
    if (!_instance)
        return 0;
    return GetChannel(type).GetMaxMessageID();
}

void Chat::OnChatMessageEvent(const Message& message)
{
    if (!_instance) {
        core::Debug::LogWarning(fmt::format("chat message {} dropped: the chat is not set up", message.messageID));
        return;
    }
    // Checked ahead of AddMessage, which would throw for an unknown channel. The log line keeps at
    // most 32 characters of the channel name.
    if (_instance->channels.find(message.chatType) == _instance->channels.end()) {
        // The text is the players' own and stays out of the log.
        core::Debug::LogWarning(fmt::format("chat message {} dropped: unknown channel \"{}\"", message.messageID,
            message.chatType.substr(0, 32)));
        return;
    }
    // Stored first, so a handler that reads the history during the broadcast already finds the
    // message.
    _instance->AddMessage(message.chatType, message);
    _instance->Broadcast(message);
}

void Chat::AddMessage(std::string_view type, Message message)
{
    auto found = channels.find(std::string(type));
    if (found == channels.end())
        throw ArgumentException(fmt::format("chat channel {} doesn't exist", type));
    found->second.AddMessage(std::move(message));
}

void Chat::Broadcast(const Message& message) const
{
    broadcastHandlers.Notify(message);
}

} // namespace vorlApp::models::chat
