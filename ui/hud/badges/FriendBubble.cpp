#include "ui/hud/badges/FriendBubble.h"

#include "models/User.h"

namespace scene::ui {

vorlApp::models::ChangeSubscription FriendBubble::Subscribe()
{
    return vorlApp::models::User::Changed.Add(Refresher());
}

int FriendBubble::Count() const
{
    const auto model = vorlApp::models::User::instance();
    return model ? model->GetOpenFriendRequests() : 0;
}

} // namespace scene::ui
