/*
 * Opens the profile and group windows, either directly or once a request has brought the data.
 * Failures travel as exceptions up to the function or callback that opens the window, which logs
 * them and returns normally. RequestUser goes back through the registered IProfileWindows
 * instance, while RequestGroup opens its window itself.
 */
#include "ui/ProfileWindows.h"

#include <memory>

#include "base/Debug.h"
#include "base/Errors.h"
#include "core/actions/GetGroup.h"
#include "core/actions/GetUser.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/windows/AProfileWindow.h"
#include "ui/windows/IGroupWindow.h"

namespace scene::ui {
namespace {

// Turns a missing overlay into an exception, so that one catch in the callers covers it together
// with a window that cannot open.
OverlayController& Overlay()
{
    OverlayController* overlay = UiController::overlay();
    if (!overlay)
        throw vorlApp::UnassignedReferenceException("no instance set for UiController");
    return *overlay;
}

void OpenFullscreen(const char* tag)
{
    try {
        Overlay().ShowFullscreen(tag);
    } catch (const std::exception& e) {
        vorlApp::core::Debug::LogException(e);
    }
}

} // namespace

void ProfileWindows::ShowProfileWindow(const vorlApp::models::profiles::IUserProfileable& user)
{
    try {
        // The user is captured by reference, so the init function must not be kept beyond this
        // call.
        Overlay().ShowFullscreen<AProfileWindow>(AProfileWindow::TAG, [&user](AProfileWindow& window) { window.ShowProfile(user); });
    } catch (const std::exception& e) {
        vorlApp::core::Debug::LogException(e);
    }
}

void ProfileWindows::RequestUser(int userID)
{
    std::make_shared<vorlApp::core::actions::GetUser>(userID)->Run([](const vorlApp::core::actions::GetUserResult& result) {
        auto* windows = vorlApp::models::profiles::IProfileWindows::Instance();
        // Captures nothing and asks for the instance when the answer comes; without an instance or
        // a user in the result, no window opens.
        if (windows && result.user)
            windows->ShowProfileWindow(*result.user);
    });
}

void ProfileWindows::ShowOwnGroup()
{
    OpenFullscreen("group");
}

void ProfileWindows::RequestGroup(int groupID)
{
    std::make_shared<vorlApp::core::actions::GetGroup>(groupID)->Run([](const vorlApp::core::actions::GetGroupResult& result) {
        // Copied into a shared model, because the result belongs to the callback while the window
        // may hold the group for longer.
        auto group = std::make_shared<const vorlApp::core::actions::GroupProfileModel>(result.group);
        // The try is inside the callback, as one around Run would not catch what is thrown when
        // the answer arrives later.
        try {
            Overlay().ShowFullscreen<IGroupWindow>("group", [group](IGroupWindow& window) { window.ShowGroup(group); });
        } catch (const std::exception& e) {
            vorlApp::core::Debug::LogException(e);
        }
    });
}

} // namespace scene::ui
