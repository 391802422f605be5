#pragma once

namespace vorlApp::models::profiles {
class IGroupProfile;
class IUserProfile;
} // namespace vorlApp::models::profiles

namespace scene::ui {

class IProfileDisplay;

// What a tap on a linked logo opens: the player's profile or the group's window, through the
// installed display. An id of 0 or below opens nothing.
//
// FIXME: the profile and group windows come with their subsystems, which install their display;
// until then a tap asks the content window for the pages "profile" and "group", which it lacks.
// The window sound joins the tap with the sound controller.
class ProfileLinks {
public:
    // Not owned; null for none.
    static void SetDisplay(IProfileDisplay* display);

    static void DisplayProfile(const vorlApp::models::profiles::IUserProfile& user);
    static void DisplayProfile(const vorlApp::models::profiles::IGroupProfile& group);
};

} // namespace scene::ui
