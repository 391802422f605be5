#include "ui/hud/badges/AchievementBubble.h"

#include "models/User.h"

namespace scene::ui {

vorlApp::models::ChangeSubscription AchievementBubble::Subscribe()
{
    return vorlApp::models::User::Changed.Add(Refresher());
}

int AchievementBubble::Count() const
{
    const auto model = vorlApp::models::User::instance();
    return model ? model->numUnreadAchievements : 0;
}

} // namespace scene::ui
