/*
 * Sends a request to show a user or group to the installed display, or to a named window when
 * there is none. The display is one pointer shared by the whole program.
 */
#include "ui/widgets/ProfileLinks.h"

#include "models/profiles/IGroupProfile.h"
#include "models/profiles/IUserProfile.h"
#include "ui/Window.h"
#include "ui/widgets/IProfileDisplay.h"

namespace scene::ui {
namespace {

IProfileDisplay*& TheDisplay()
{
    static IProfileDisplay* display = nullptr;
    return display;
}

} // namespace

void ProfileLinks::SetDisplay(IProfileDisplay* display)
{
    // Whoever installs a display must clear it with null before destroying it, or the next request
    // would use a dangling pointer.
    TheDisplay() = display;
}

void ProfileLinks::DisplayProfile(const vorlApp::models::profiles::IUserProfile& user)
{
    if (user.userID() <= 0)
        return;
    if (IProfileDisplay* display = TheDisplay())
        display->DisplayProfile(user);
    else
        Window::Show("profile");
}

void ProfileLinks::DisplayProfile(const vorlApp::models::profiles::IGroupProfile& group)
{
    if (group.groupID() <= 0)
        return;
    if (IProfileDisplay* display = TheDisplay())
        display->DisplayProfile(group);
    else
        Window::Show("group");
}

} // namespace scene::ui
