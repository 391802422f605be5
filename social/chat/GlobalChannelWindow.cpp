/*
 * Runs the global chat channel on top of the common chat window. While enabled it listens to the
 * user model, to broadcast messages and to the channel's on/off setting, and answers by showing or
 * hiding a cover, a sprite or the notifier. The switch button only asks the setting to toggle; the
 * look follows when the setting reports its new value. The subscriptions last from OnEnable to
 * OnDisable.
 */
#include "social/chat/GlobalChannelWindow.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "models/Settings.h"
#include "models/User.h"
#include "models/chat/Chat.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"

namespace vorlApp::social {

using models::chat::Chat;
using models::types::Settings;

void GlobalChannelWindow::OnEnable()
{
    ChatWindow::OnEnable();
    _userChanged = models::User::Changed.Add([this] { OnUserChanged(); });
    _groupMessages = Chat::OnBroadcast.Add([this](const models::chat::Message& msg) { OnGroupMessage(msg); });
    _chatGlobalChanged = Settings::CHAT_GLOBAL.Changed.Add([this](bool isEnabled) { OnChatGlobalChanged(isEnabled); });
    // The subscription above reports later changes only, so the current value is applied once by
    // hand.
    OnChatGlobalChanged(Settings::CHAT_GLOBAL.IsEnabled());
    if (engine::GameObject* notifier = mcNotifier.Get())
        notifier->SetActive(false);
}

void GlobalChannelWindow::OnDisable()
{
    _userChanged.Reset();
    _groupMessages.Reset();
    _chatGlobalChanged.Reset();
    ChatWindow::OnDisable();
}

void GlobalChannelWindow::OnChatGlobalChanged(bool isEnabled)
{
    if (engine::Image* image = leaveButton.Get())
        image->SetSprite(isEnabled ? on : off);
    if (engine::GameObject* pane = inactivePane.Get())
        pane->SetActive(!isEnabled);
    engine::Log::Info(std::string("chat: the global channel is ") + (isEnabled ? "on" : "off"));
}

void GlobalChannelWindow::OnUserChanged()
{
    const auto user = models::User::instance();
    if (engine::GameObject* overlay = bannedOverlay.Get())
        overlay->SetActive(user && user->bannedFromChat);
}

void GlobalChannelWindow::OnGroupMessage(const models::chat::Message& msg)
{
    engine::GameObject* notifier = mcNotifier.Get();
    // Only group chat messages count, and a notifier already shown is left alone.
    if (msg.chatType == Chat::CHANNEL_GROUP && notifier && !notifier->ActiveSelf())
        notifier->SetActive(true);
}

void GlobalChannelWindow::OnToggleChannelClick()
{
    scene::sound::Sound::BUTTON.Play();
    try {
        // No redraw here: OnChatGlobalChanged does it once the setting changes, so a toggle that
        // throws is logged and the page stays as it was.
        Settings::CHAT_GLOBAL.ToggleValue();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("chat: the global channel cannot be switched: ") + e.what());
    }
}

void GlobalChannelWindow::OnMCNotifierClick()
{
    scene::sound::Sound::BUTTON.Play();
    scene::ui::Window::Show("chat.group");
}

} // namespace vorlApp::social
