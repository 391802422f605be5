#pragma once

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/windows/TabPage.h"

namespace vorlApp::social {

class FriendlistScroller;

// The friend grid "friends.list", redrawn from the user model on every change while it is open.
// Its first cell invites new friends.
class FriendlistPage final : public scene::ui::TabPage {
public:
    static constexpr const char* TAG = "friends.list";

    // Set in the layout (the builder wires it).
    engine::WeakRef<FriendlistScroller> friendlistScroller;

    std::string GetTitle() const override;
    void Refresh();
    void OnAddFriendButtonClick();
    // The invitation popup of the fullscreen layer, by its tag.
    static constexpr const char* INVITATION_TAG = "invitation";
    void ShowInvitationPopup();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    models::ChangeSubscription _userChanged;
};

} // namespace vorlApp::social
