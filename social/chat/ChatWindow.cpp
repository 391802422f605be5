/*
 * Keeps one channel's rows in step with the chat model. While enabled, the page listens to
 * Chat::OnBroadcast; on enabling it also catches up from the stored history. Both paths end in
 * Refresh, which puts a message on top and records its ID, and that ID decides what the next
 * catch-up adds. Sending does not add a row.
 */
#include "social/chat/ChatWindow.h"

#include <exception>
#include <memory>

#include "core/actions/ChatRequests.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "models/Localization.h"
#include "models/User.h"
#include "models/chat/Chat.h"
#include "social/chat/ChatWindowMessage.h"
#include "social/parts/SocialParts.h"

namespace vorlApp::social {

using models::chat::Chat;
using models::chat::Message;

bool ChatWindow::IsEnabled() const
{
    if (channel != Chat::CHANNEL_GROUP)
        return true;
    const auto user = models::User::instance();
    return user && user->hasGroup();
}

std::string ChatWindow::GetTitle() const
{
    return models::Localization::Get("chat.channel." + channel);
}

void ChatWindow::OnEnable()
{
    _broadcast = Chat::OnBroadcast.Add([this](const Message& msg) { OnChatMessage(msg); });
    FillWithHistory();
}

void ChatWindow::OnDisable()
{
    _broadcast.Reset();
}

void ChatWindow::FillWithHistory()
{
    std::vector<Message> history;
    try {
        history = Chat::GetChannelMessages(channel, -1);
    } catch (const std::exception& e) {
        // The subscription is already in place, so new messages still appear without the history.
        engine::Log::Error("chat: no history of \"" + channel + "\": " + e.what());
        return;
    }
    // With 40 shown last and a history of 38 to 42, only 41 and 42 are added. This relies on the
    // history running from oldest to newest, as each Refresh raises the mark.
    for (const Message& msg : history)
        if (msg.messageID > _lastMessageID)
            Refresh(msg);
}

void ChatWindow::OnChatMessage(const Message& msg)
{
    if (msg.chatType == channel)
        Refresh(msg);
}

void ChatWindow::Refresh(const Message& msg)
{
    engine::GameObject* container = messageContainer.Get();
    if (!container)
        return;
    ChatWindowMessage* row = nullptr;
    // New rows go to the top, so the last child is the oldest message.
    if (container->ChildCount() == MAX_ROWS)
        row = container->GetChild(MAX_ROWS - 1).GetComponent<ChatWindowMessage>();
    if (!row)
        row = engine::Object::Instantiate(rowTemplate, container).GetComponent<ChatWindowMessage>();
    if (!row)
        return;
    row->SetData(msg);
    row->GetTransform().SetAsFirstSibling();
    _lastMessageID = msg.messageID;
    engine::Log::Info("chat: the " + channel + " channel shows message " + std::to_string(msg.messageID));
}

void ChatWindow::OnSubmitMessageClick()
{
    engine::InputField* input = message.Get();
    if (!input)
        return;
    const std::string text = SocialParts::Trim(input->GetText());
    if (text.empty())
        return;
    auto request = std::make_shared<core::actions::SendChatMessage>(channel, text);
    if (engine::Button* button = sendButton.Get())
        request->SetButton(*button);
    // The reply may come after the field is gone, hence the weak reference. The text stays in the
    // field until then.
    engine::WeakRef<engine::InputField> field = input;
    request->Run([field](const core::actions::DefaultResult&) {
        if (engine::InputField* sent = field.Get())
            sent->SetText("");
    });
}

} // namespace vorlApp::social
