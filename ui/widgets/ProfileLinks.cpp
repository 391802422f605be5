#include "ui/widgets/ProfileLinks.h"

#include "models/profiles/IGroupProfile.h"
#include "models/profiles/IUserProfile.h"
#include "ui/Window.h"

namespace scene::ui {

void ProfileLinks::DisplayProfile(const vorlApp::models::profiles::IUserProfile& user)
{
    if (user.userID() > 0)
        Window::Show("profile");
}

void ProfileLinks::DisplayProfile(const vorlApp::models::profiles::IGroupProfile& group)
{
    if (group.groupID() > 0)
        Window::Show("group");
}

} // namespace scene::ui
