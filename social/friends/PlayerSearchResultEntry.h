#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/profiles/IUserProfileable.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

class PlayerSearchScroller;

// One found player: picture, name, rank, group, the friend buttons the friendship's state allows
// and a short mail to the player.
class PlayerSearchResultEntry final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<scene::ui::Logo> logo;
    engine::WeakRef<engine::Text> userName;
    engine::WeakRef<engine::Text> groupInfo;
    engine::WeakRef<engine::Text> groupRank;
    engine::WeakRef<engine::Image> rankIcon;
    engine::WeakRef<engine::Button> addFriend;
    engine::WeakRef<engine::Button> removeFriend;
    engine::WeakRef<engine::GameObject> friendDisabled;
    engine::WeakRef<engine::GameObject> sendMessageContainer;
    engine::WeakRef<engine::InputField> message;

    void Init(PlayerSearchScroller& scroller, int index);
    // "none", "pending", "confirmed", "active", "disabled"; any other leaves the buttons as they are.
    void SetFriendAction(const std::string& status);
    void OnSendMessageClick();
    void OnSubmitMessageClick();
    void CancelMessage();
    void OnCancelMessageClick();
    void OnAddFriendClick();
    void OnRemoveFriendClick();

    const std::shared_ptr<const models::profiles::IUserProfileable>& Profile() const { return _profile; }
    int Index() const { return _index; }

private:
    void SendFriendRequest(bool add);

    engine::WeakRef<PlayerSearchScroller> _scroller;
    int _index = 0;
    std::shared_ptr<const models::profiles::IUserProfileable> _profile;
};

} // namespace vorlApp::social
