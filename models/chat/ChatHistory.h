#pragma once

#include "models/chat/Message.h"

#include <deque>
#include <vector>

namespace vorlApp::models::chat {

// The latest messages of one channel in arrival order, oldest first. Neither sorted by id nor
// freed of repeated ids: the history shows what arrived.
class ChatHistory {
public:
    static constexpr std::size_t MAX_ENTRIES = 50;

    // Appends; past MAX_ENTRIES the oldest message goes.
    void AddMessage(Message message);
    std::vector<Message> GetAllMessages() const;
    // The last `num` messages, oldest first; all of them when there are fewer, none for num <= 0.
    std::vector<Message> GetLastMessages(int num) const;
    // The highest messageID held; 0 when empty.
    int GetMaxMessageID() const;

private:
    std::deque<Message> _messages;
};

} // namespace vorlApp::models::chat
