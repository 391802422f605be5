#pragma once

#include "models/profiles/IProfileWindows.h"

namespace scene::ui {

// The profile and group openers over the overlay's fullscreen windows "profile" and "group" and
// the requests "getUser" and "getGroup". A window that cannot open (it is not in the layer, or
// there is no overlay) is logged where it was asked for, and the game goes on.
// Another group reaches the group window through IGroupWindow, the typed show the group features
// answer; a player reaches the profile window through AProfileWindow.
class ProfileWindows final : public vorlApp::models::profiles::IProfileWindows {
public:
    void ShowProfileWindow(const vorlApp::models::profiles::IUserProfileable& user) override;
    void RequestUser(int userID) override;
    void ShowOwnGroup() override;
    void RequestGroup(int groupID) override;
};

} // namespace scene::ui
