/*
 * Keeps a channel's latest messages in a bounded queue and hands out copies of them.
 */
#include "models/chat/ChatHistory.h"

#include <algorithm>

namespace vorlApp::models::chat {

void ChatHistory::AddMessage(Message message)
{
    _messages.push_back(std::move(message));
    // One removal is enough, since messages are added singly: the 51st brings the size back to 50.
    if (_messages.size() > MAX_ENTRIES)
        _messages.pop_front();
}

std::vector<Message> ChatHistory::GetAllMessages() const
{
    return {_messages.begin(), _messages.end()};
}

std::vector<Message> ChatHistory::GetLastMessages(int num) const
{
    // Must precede the cast below, where -1 would turn into a huge count and return everything.
    if (num <= 0)
        return {};
    std::size_t count = std::min(_messages.size(), static_cast<std::size_t>(num));
    return {_messages.end() - static_cast<std::ptrdiff_t>(count), _messages.end()};
}

int ChatHistory::GetMaxMessageID() const
{
    if (_messages.empty())
        return 0;
    int highest = _messages.front().messageID;
    for (const Message& message : _messages)
        highest = std::max(highest, message.messageID);
    return highest;
}

} // namespace vorlApp::models::chat
