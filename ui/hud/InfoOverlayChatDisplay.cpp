/*
 * Keeps a short queue of one channel's messages and copies it onto the wired lines. Init has to
 * run after the lines are wired and before SetChannel, because it fixes the capacity. SetChannel
 * reloads the queue from the chat model, UpdateWith adds single messages, and both end in
 * ModelToDisplay.
 */
#include "ui/hud/InfoOverlayChatDisplay.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "models/chat/Chat.h"
#include "ui/Window.h"
#include "ui/hud/InfoOverlayChatMessage.h"
#include "ui/sound/Sound.h"

namespace scene::ui {

using vorlApp::models::chat::Chat;
using vorlApp::models::chat::Message;

void InfoOverlayChatDisplay::Init()
{
    _capacity = messages.size();
    _messages.clear();
}

void InfoOverlayChatDisplay::Show()
{
    GetGameObject().SetActive(true);
}

void InfoOverlayChatDisplay::Hide()
{
    GetGameObject().SetActive(false);
}

void InfoOverlayChatDisplay::SetChannel(std::string name)
{
    _currentChannel = std::move(name);
    InitChannel();
}

void InfoOverlayChatDisplay::InitChannel()
{
    // Emptied before the load, so that a failed one leaves a blank preview and not the previous
    // channel's messages.
    _messages.clear();
    try {
        for (Message& message : Chat::GetChannelMessages(_currentChannel, static_cast<int>(_capacity)))
            _messages.push_back(std::move(message));
    } catch (const std::exception& e) {
        engine::Log::Error("info overlay: no history of \"" + _currentChannel + "\": " + e.what());
    }
    ModelToDisplay();
}

void InfoOverlayChatDisplay::UpdateWith(const Message& msg)
{
    // The capacity test also keeps pop_front below from running on an empty queue.
    if (msg.chatType != _currentChannel || _capacity == 0)
        return;
    // With three lines showing A, B and C, a new D leaves B, C and D.
    if (_messages.size() >= _capacity)
        _messages.pop_front();
    _messages.push_back(msg);
    ModelToDisplay();
}

void InfoOverlayChatDisplay::ModelToDisplay()
{
    for (std::size_t i = 0; i < messages.size(); ++i) {
        InfoOverlayChatMessage* line = messages[i].Get();
        // A lost line is skipped, and its message is not moved to another line.
        if (!line)
            continue;
        const bool shown = i < _messages.size();
        line->GetGameObject().SetActive(shown);
        if (shown)
            line->Init(_messages[i]);
    }
}

void InfoOverlayChatDisplay::OnOpenChatWindowClick()
{
    sound::Sound::BUTTON.Play();
    Window::Show("chat." + _currentChannel);
}

} // namespace scene::ui
