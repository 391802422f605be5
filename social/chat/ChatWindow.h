#pragma once

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/chat/Message.h"
#include "ui/windows/TabPage.h"

namespace engine {
class Button;
class GameObject;
class InputField;
} // namespace engine

namespace vorlApp::social {

class ChatWindowMessage;

// One channel of the chat window. Messages come only from the server's pushes, which the chat
// model keeps; the page shows the newest on top, at most MAX_ROWS, and reuses the oldest row for
// a new message once it holds that many. Rows stay while the page is hidden: reopening it adds
// only the history newer than the last message shown.
class ChatWindow : public scene::ui::TabPage {
public:
    static constexpr std::size_t MAX_ROWS = 50;

    // Set in the layout (the builder wires them).
    std::string channel;
    engine::WeakRef<engine::InputField> message;
    engine::WeakRef<engine::Button> sendButton;
    engine::Prefab rowTemplate;
    // Its children are the rows, the top row first.
    engine::WeakRef<engine::GameObject> messageContainer;

    // The group channel only while the player has a group.
    bool IsEnabled() const override;
    std::string GetTitle() const override;

    void FillWithHistory();
    void OnChatMessage(const models::chat::Message& msg);
    // Puts the message on top.
    void Refresh(const models::chat::Message& msg);
    void OnSubmitMessageClick();

    int LastMessageID() const { return _lastMessageID; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _lastMessageID = 0;
    models::ChangeSubscription _broadcast;
};

} // namespace vorlApp::social
