/*
 * Drives the info panel: which section it shows, how it announces group messages and how it
 * slides. Once the UI is ready, it listens to the user, the group, the chat setting and broadcasts
 * until it is disabled. SwitchToChannel and SwitchToTracker do the actual switching, and the other
 * paths, from clicks to model changes, end in one of them. Which section is current is read from
 * whether the chat display is active and from its channel. Toggling only sets the target pose and
 * restarts the clock; Update then moves the panel.
 */
#include "ui/hud/InfoOverlay.h"

#include <algorithm>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Settings.h"
#include "models/User.h"
#include "models/chat/Chat.h"
#include "ui/UiController.h"
#include "ui/Window.h"
#include "ui/hud/InfoOverlayChatDisplay.h"
#include "ui/hud/QuestTracker.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

using vorlApp::models::Localization;
using vorlApp::models::chat::Chat;
using vorlApp::models::types::Settings;

void InfoOverlay::OnEnable()
{
    _uiReady = UiController::InitializedEvent.Add([this] { OnUiReady(); });
}

void InfoOverlay::OnUiReady()
{
    InfoOverlayChatDisplay* display = chatDisplay.Get();
    // Only a display without a channel is set up, so enabling the panel again keeps the channel it
    // had.
    if (display && display->IsChannel(Chat::CHANNEL_NONE)) {
        display->Init();
        SwitchToChannel(PlayerHasGroup() ? Chat::CHANNEL_GROUP : Chat::CHANNEL_GLOBAL);
    }
    _groupChanged = vorlApp::models::Group::Changed.Add([this] { OnGroupChanged(); });
    _userChanged = vorlApp::models::User::Changed.Add([this] { OnUserChanged(); });
    _chatGlobalChanged = Settings::CHAT_GLOBAL.Changed.Add([this](bool isEnabled) { OnChatGlobalChanged(isEnabled); });
    // The subscription reports later changes only, so the current setting is applied once by hand.
    OnChatGlobalChanged(Settings::CHAT_GLOBAL.IsEnabled());
    _broadcast = Chat::OnBroadcast.Add([this](const vorlApp::models::chat::Message& msg) { OnBroadcast(msg); });
}

void InfoOverlay::OnDisable()
{
    _uiReady.Reset();
    _groupChanged.Reset();
    _userChanged.Reset();
    _chatGlobalChanged.Reset();
    _broadcast.Reset();
}

bool InfoOverlay::PlayerHasGroup()
{
    const auto user = vorlApp::models::User::instance();
    return user && user->hasGroup();
}

bool InfoOverlay::ShowsGroupPreview() const
{
    const InfoOverlayChatDisplay* display = chatDisplay.Get();
    // A display hidden in favour of the tracker does not count, whatever channel it is set to.
    return display && display->GetGameObject().ActiveSelf() && display->IsChannel(Chat::CHANNEL_GROUP);
}

bool InfoOverlay::Pulsing() const
{
    const engine::Animator* animator = switchButton.Get();
    return animator && animator->HasParameter(ANIMATE) && animator->GetBool(ANIMATE);
}

void InfoOverlay::OnUserChanged()
{
    Refresh();
}

void InfoOverlay::Refresh()
{
    InfoOverlayChatDisplay* display = chatDisplay.Get();
    // Applies the current section again with fresh data. If the tracked quest is gone,
    // SwitchToTracker falls back to the global chat.
    if (display && display->GetGameObject().ActiveSelf())
        SwitchToChannel(display->channel());
    else
        SwitchToTracker();
}

void InfoOverlay::OnGroupChanged()
{
    // Both the preview and what it announced go with the group.
    if (InfoOverlayChatDisplay* display = chatDisplay.Get(); display && display->IsChannel(Chat::CHANNEL_GROUP) && !PlayerHasGroup())
        SwitchToChannel(Chat::CHANNEL_GLOBAL);
    if (!PlayerHasGroup())
        SetMCNotifications(false, false);
    Refresh();
}

void InfoOverlay::SwitchToChannel(const std::string& channel)
{
    if (QuestTracker* tracker = questTracker.Get())
        tracker->Hide();
    InfoOverlayChatDisplay* display = chatDisplay.Get();
    if (display) {
        display->Show();
        display->SetChannel(channel);
    }
    if (engine::Text* title = header.Get())
        title->SetText(Localization::Get("chat.channel." + channel));
    // The cover lies over the global preview only, and only while the global chat is switched off.
    if (engine::GameObject* pane = inactivePane.Get())
        pane->SetActive(channel == Chat::CHANNEL_GLOBAL && !Settings::CHAT_GLOBAL.IsEnabled());
    // Showing the group preview counts as having seen its messages, so icon and pulse both go out.
    if (display && display->IsChannel(Chat::CHANNEL_GROUP))
        SetMCNotifications(false, false);
    ShowsSection(channel);
}

void InfoOverlay::ShowsSection(const std::string& section)
{
    // Refresh runs through here on each user change; only a real change of section is logged.
    if (section == _shownSection)
        return;
    _shownSection = section;
    engine::Log::Info("info overlay: shows " + section);
}

void InfoOverlay::SwitchToTracker()
{
    const auto user = vorlApp::models::User::instance();
    const vorlApp::models::User::UserQuest* quest = user ? user->GetTrackedQuest() : nullptr;
    if (!quest) {
        SwitchToChannel(Chat::CHANNEL_GLOBAL);
        return;
    }
    if (InfoOverlayChatDisplay* display = chatDisplay.Get())
        display->Hide();
    // The cover belongs to the global preview; left on, it would hide the tracker.
    if (engine::GameObject* pane = inactivePane.Get())
        pane->SetActive(false);
    // One of three objectives completed puts "(1/3)" behind the quest's title.
    const auto completed = std::count_if(quest->objectives.begin(), quest->objectives.end(),
                                         [](const auto& objective) { return objective.completed(); });
    if (engine::Text* title = header.Get())
        title->SetText(Localization::Get("quest." + std::to_string(quest->questID)) + " (" + std::to_string(completed) + "/" +
                       std::to_string(quest->objectives.size()) + ")");
    if (QuestTracker* tracker = questTracker.Get()) {
        tracker->Show();
        tracker->SetData(quest);
    }
    ShowsSection("tracker");
}

void InfoOverlay::SwitchSection()
{
    const InfoOverlayChatDisplay* display = chatDisplay.Get();
    const QuestTracker* tracker = questTracker.Get();
    const bool trackerActive = tracker && tracker->GetGameObject().ActiveSelf();
    // The global chat leads to the group chat, or to the tracker for a player without a group; the
    // group chat leads to the tracker. With no quest tracked, the tracker step lands on the global
    // chat.
    if (display && display->IsChannel(Chat::CHANNEL_GLOBAL) && PlayerHasGroup())
        SwitchToChannel(Chat::CHANNEL_GROUP);
    else if (!trackerActive)
        SwitchToTracker();
    else
        SwitchToChannel(Chat::CHANNEL_GLOBAL);
}

void InfoOverlay::OnChatGlobalChanged(bool isEnabled)
{
    const InfoOverlayChatDisplay* display = chatDisplay.Get();
    const bool showsGlobal = display && display->GetGameObject().ActiveSelf() && display->IsChannel(Chat::CHANNEL_GLOBAL);
    if (engine::GameObject* pane = inactivePane.Get())
        pane->SetActive(showsGlobal && !isEnabled);
}

void InfoOverlay::SetMCNotifications(bool enableIcon, bool enableArrow)
{
    // Without a group both signals go off, whatever the caller asks for.
    const bool hasGroup = PlayerHasGroup();
    if (engine::GameObject* icon = mcNotification.Get())
        icon->SetActive(enableIcon && hasGroup);
    if (engine::Animator* animator = switchButton.Get())
        animator->SetBool(ANIMATE, enableArrow && hasGroup);
}

void InfoOverlay::OnBroadcast(const vorlApp::models::chat::Message& msg)
{
    if (msg.chatType == Chat::CHANNEL_GROUP) {
        const bool open = IsOpen();
        const bool seen = ShowsGroupPreview();
        // Closed lights the icon; open on another section pulses the button; open on the group
        // preview does neither.
        SetMCNotifications(!open, open && !seen);
    }
    if (InfoOverlayChatDisplay* display = chatDisplay.Get())
        display->UpdateWith(msg);
}

void InfoOverlay::OpenChatWindow()
{
    if (const InfoOverlayChatDisplay* display = chatDisplay.Get())
        Window::Show("chat." + display->channel());
}

void InfoOverlay::OnJoinGlobalClick()
{
    sound::Sound::BUTTON.Play();
    try {
        Settings::CHAT_GLOBAL.SetValue(true);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("info overlay: the global chat cannot be switched on: ") + e.what());
        return;
    }
    // Runs after the setting is on, so the cover is taken off; a failed change returns before
    // this.
    SwitchToChannel(Chat::CHANNEL_GLOBAL);
}

void InfoOverlay::OnSwitchSectionClick()
{
    sound::Sound::BUTTON.Play();
    SwitchSection();
}

void InfoOverlay::ToggleOverlay()
{
    if (_open) {
        // Read before SetMCNotifications clears it: an unseen message moves from the pulse to the
        // icon on closing, and from the icon back to the pulse on opening.
        const bool pulsing = Pulsing();
        _open = false;
        SetMCNotifications(pulsing, false);
    } else {
        const engine::GameObject* icon = mcNotification.Get();
        const bool iconShown = icon && icon->ActiveSelf();
        SetMCNotifications(false, iconShown && !ShowsGroupPreview());
        _open = true;
    }
    // Starting from the present height lets a toggle in mid-slide turn round without a jump.
    _fromY = WidgetParts::Rect(GetGameObject()).AnchoredPosition().y;
    _elapsed = 0;
}

void InfoOverlay::OnToggleClick()
{
    sound::Sound::BUTTON.Play();
    ToggleOverlay();
}

void InfoOverlay::Update()
{
    // The clock starts out full, so the panel rests until the first toggle sets it to 0.
    if (_elapsed >= SLIDE_SECONDS)
        return;
    // Capped so that the last step gives exactly a = 1 and the panel ends in its pose.
    _elapsed = std::min(SLIDE_SECONDS, _elapsed + float(engine::Runtime::Current().UnscaledDeltaTime()));
    // Halfway, a = 0.5 gives 1 - 0.25 = 0.75: a panel opening from 0 to 150 + 8 = 158 is already
    // at 118.5.
    const float a = _elapsed / SLIDE_SECONDS;
    // Eased out: fast off the edge, slow into its pose.
    const float eased = 1 - (1 - a) * (1 - a);
    engine::RectTransform& rect = WidgetParts::Rect(GetGameObject());
    rect.SetAnchoredPosition({0, _fromY + (PoseY(_open) - _fromY) * eased});
    // Logged once per finished slide, since the next call returns at the top.
    if (_elapsed >= SLIDE_SECONDS)
        engine::Log::Info(_open ? "info overlay: open" : "info overlay: closed");
}

} // namespace scene::ui
