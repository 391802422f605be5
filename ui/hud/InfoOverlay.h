#pragma once

#include <string>

#include "engine/event/Subscription.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/chat/Message.h"
#include "ui/hud/AInfoOverlay.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
} // namespace engine

namespace scene::ui {

class InfoOverlayChatDisplay;
class QuestTracker;

// The info panel at the bottom of the HUD: it slides up out of the screen's lower edge to open and
// back down to close, leaving its handle above the edge. Open and closed are the poses it rests in
// or slides to: a panel sliding closed already counts as closed, so that two views shown in one
// frame (an attack's setup replaced by its replay) fold it away once and never open it again.
//
// It shows one section at a time: the preview of the global or the group chat, or the tracked
// quest. The switch button cycles them; a group message the player has not seen lights the icon
// while the panel is closed and makes the switch button pulse while it is open on another section.
class InfoOverlay final : public AInfoOverlay {
public:
    // Narrow enough to stay clear of the HUD's bottom buttons on a 4:3 screen.
    static constexpr engine::Vector2 SIZE{340, 150};
    static constexpr float SLIDE_SECONDS = 0.25f;
    // The lower edge of the open panel above the screen's.
    static constexpr float OPEN_MARGIN = 8;
    // The switch button's animator parameter that makes it pulse.
    static constexpr const char* ANIMATE = "animate";

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> header;
    engine::WeakRef<engine::GameObject> inactivePane;
    engine::WeakRef<engine::Button> reactivateButton;
    engine::WeakRef<InfoOverlayChatDisplay> chatDisplay;
    engine::WeakRef<QuestTracker> questTracker;
    engine::WeakRef<engine::GameObject> mcNotification;
    engine::WeakRef<engine::Animator> switchButton;

    bool IsOpen() const override { return _open; }
    void ToggleOverlay() override;
    // The handle: the click, then the toggle.
    void OnToggleClick();

    void Refresh();
    void SwitchToChannel(const std::string& channel);
    void SwitchToTracker();
    void SwitchSection();
    void SetMCNotifications(bool enableIcon, bool enableArrow);
    void OpenChatWindow();
    void OnJoinGlobalClick();
    void OnSwitchSectionClick();

    void OnUserChanged();
    void OnGroupChanged();
    void OnChatGlobalChanged(bool isEnabled);
    void OnBroadcast(const vorlApp::models::chat::Message& msg);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float PoseY(bool open) const { return open ? SIZE.y + OPEN_MARGIN : 0; }
    void OnUiReady();
    bool ShowsGroupPreview() const;
    bool Pulsing() const;
    static bool PlayerHasGroup();

    void ShowsSection(const std::string& section);

    bool _open = false;
    std::string _shownSection;
    float _fromY = 0;
    float _elapsed = SLIDE_SECONDS;
    engine::Subscription _uiReady;
    vorlApp::models::ChangeSubscription _groupChanged;
    vorlApp::models::ChangeSubscription _userChanged;
    vorlApp::models::ChangeSubscription _chatGlobalChanged;
    vorlApp::models::ChangeSubscription _broadcast;
};

} // namespace scene::ui
