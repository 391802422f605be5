#include "ui/hud/badges/BattleBubble.h"

#include "models/User.h"

namespace scene::ui {

vorlApp::models::ChangeSubscription BattleBubble::Subscribe()
{
    return vorlApp::models::User::Changed.Add(Refresher());
}

int BattleBubble::Count() const
{
    const auto model = vorlApp::models::User::instance();
    return model ? model->numUnreadBattles : 0;
}

} // namespace scene::ui
