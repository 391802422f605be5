#include "ui/hud/badges/NewsBubble.h"

#include "models/User.h"

namespace scene::ui {

vorlApp::models::ChangeSubscription NewsBubble::Subscribe()
{
    return vorlApp::models::User::Changed.Add(Refresher());
}

int NewsBubble::Count() const
{
    const auto model = vorlApp::models::User::instance();
    return model ? model->numUnreadNews : 0;
}

} // namespace scene::ui
