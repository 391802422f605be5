#pragma once

#include <memory>

#include "models/profiles/IUserProfileable.h"
#include "ui/windows/FullscreenWindow.h"

namespace scene::ui {

// What the openers below the profile window ask of the fullscreen window "profile": show a player
// on the profile page, or the own player's achievements. The window itself comes from above.
class AProfileWindow : public FullscreenWindow {
public:
    static constexpr const char* TAG = "profile";
    static constexpr const char* TYPE_NAME = "AProfileWindow";

    // The player's profile page. The own player is followed as the models change; anyone else is
    // shown as the snapshot given.
    virtual void ShowProfile(const vorlApp::models::profiles::IUserProfileable& user) = 0;
    // The achievements page of the own player.
    virtual void ShowAchievements() = 0;
};

} // namespace scene::ui
