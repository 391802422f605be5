#pragma once

namespace vorlApp::models::profiles {
class IGroupProfile;
class IUserProfile;
} // namespace vorlApp::models::profiles

namespace scene::ui {

// What a tap on a linked logo opens: the player's profile or the group's window. An id of 0 or
// below opens nothing.
//
// FIXME: the profile window, the group window, the requests that fetch another player or group
// and the window sound come with their subsystems; until then a tap asks the content window for
// the pages "profile" and "group", which logs that it has none.
class ProfileLinks {
public:
    static void DisplayProfile(const vorlApp::models::profiles::IUserProfile& user);
    static void DisplayProfile(const vorlApp::models::profiles::IGroupProfile& group);
};

} // namespace scene::ui
