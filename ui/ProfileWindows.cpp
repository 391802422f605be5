#include "ui/ProfileWindows.h"

#include <memory>

#include "base/Debug.h"
#include "base/Errors.h"
#include "core/actions/GetGroup.h"
#include "core/actions/GetUser.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"

namespace scene::ui {
namespace {

void OpenFullscreen(const char* tag)
{
    try {
        OverlayController* overlay = UiController::overlay();
        if (!overlay)
            throw vorlApp::UnassignedReferenceException("no instance set for UiController");
        overlay->ShowFullscreen(tag);
    } catch (const std::exception& e) {
        vorlApp::core::Debug::LogException(e);
    }
}

} // namespace

void ProfileWindows::ShowProfileWindow(const vorlApp::models::profiles::IUserProfileable&)
{
    OpenFullscreen("profile");
}

void ProfileWindows::RequestUser(int userID)
{
    std::make_shared<vorlApp::core::actions::GetUser>(userID)->Run([](const vorlApp::core::actions::GetUserResult& result) {
        auto* windows = vorlApp::models::profiles::IProfileWindows::Instance();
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
    std::make_shared<vorlApp::core::actions::GetGroup>(groupID)->Run([](const vorlApp::core::actions::GetGroupResult&) {
        OpenFullscreen("group");
    });
}

} // namespace scene::ui
