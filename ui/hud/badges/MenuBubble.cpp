#include "ui/hud/badges/MenuBubble.h"

#include "models/Group.h"
#include "models/Models.h"
#include "models/User.h"

namespace scene::ui {

using vorlApp::models::Models;

vorlApp::models::ChangeSubscription MenuBubble::Subscribe()
{
    return Models::AddListener(Models::Types::user | Models::Types::town | Models::Types::group, Refresher());
}

void MenuBubble::Refresh()
{
    const auto user = vorlApp::models::User::instance();
    long long unread = 0;
    if (user) {
        unread += user->numUnreadAchievements;
        unread += user->numUnreadBattles;
        unread += user->numUnreadMessages;
        unread += user->numUnreadQuests;
        unread += user->GetOpenFriendRequests();
    }
    // A group model left from a group the player has quit is no longer theirs.
    const auto group = vorlApp::models::Group::instance();
    if (user && user->hasGroup() && group) {
        unread += group->numUnreadApplications;
        unread += group->numUnreadMessages;
    }
    SetShown(unread > 0);
}

} // namespace scene::ui
