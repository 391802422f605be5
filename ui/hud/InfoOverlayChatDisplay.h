#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/chat/Message.h"

namespace scene::ui {

class InfoOverlayChatMessage;

// The info overlay's preview of one chat channel: its last few messages, oldest on the first line.
class InfoOverlayChatDisplay final : public engine::Component {
public:
    // Set in the layout (the builder wires them); their number is the preview's length.
    std::vector<engine::WeakRef<InfoOverlayChatMessage>> messages;

    void Init();
    bool IsChannel(std::string_view name) const { return _currentChannel == name; }
    const std::string& channel() const { return _currentChannel; }
    void Show();
    void Hide();
    void SetChannel(std::string name);
    // The channel's last messages from the chat model, then the lines.
    void InitChannel();
    // A message of the channel shown pushes out the oldest line once the preview is full.
    void UpdateWith(const vorlApp::models::chat::Message& msg);
    void OnOpenChatWindowClick();

    const std::deque<vorlApp::models::chat::Message>& Queued() const { return _messages; }

private:
    void ModelToDisplay();

    std::string _currentChannel = "NONE";
    std::deque<vorlApp::models::chat::Message> _messages;
    std::size_t _capacity = 0;
};

} // namespace scene::ui
