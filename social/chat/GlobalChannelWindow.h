#pragma once

#include <memory>

#include "models/ChangeSubscription.h"
#include "social/chat/ChatWindow.h"

namespace engine {
class Image;
struct Sprite;
} // namespace engine

namespace vorlApp::social {

// The global channel: the chat window plus its on/off switch, the covers for a channel switched
// off and for a player banned from chat, and a notifier for group messages that arrive meanwhile.
// The page changes only when the server's new user model brings the setting's new value.
class GlobalChannelWindow final : public ChatWindow {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> leaveButton;
    std::shared_ptr<const engine::Sprite> on;
    std::shared_ptr<const engine::Sprite> off;
    engine::WeakRef<engine::GameObject> inactivePane;
    engine::WeakRef<engine::GameObject> bannedOverlay;
    engine::WeakRef<engine::GameObject> mcNotifier;

    void OnChatGlobalChanged(bool isEnabled);
    void OnUserChanged();
    void OnGroupMessage(const models::chat::Message& msg);
    void OnToggleChannelClick();
    void OnMCNotifierClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    models::ChangeSubscription _userChanged;
    models::ChangeSubscription _groupMessages;
    models::ChangeSubscription _chatGlobalChanged;
};

} // namespace vorlApp::social
