#include "ui/hud/badges/GroupBubble.h"

#include "models/Group.h"
#include "models/User.h"

namespace scene::ui {

vorlApp::models::ChangeSubscription GroupBubble::Subscribe()
{
    return vorlApp::models::Group::Changed.Add(Refresher());
}

void GroupBubble::Refresh()
{
    const auto user = vorlApp::models::User::instance();
    const auto group = vorlApp::models::Group::instance();
    SetShown(user && user->hasGroup() && group && group->HasUserRight(vorlApp::models::Group::Rights::EDIT_MEMBER) &&
             group->numUnreadApplications > 0);
}

} // namespace scene::ui
