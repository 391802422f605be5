#include "ui/hud/badges/QuestBubble.h"

#include "models/Models.h"
#include "models/User.h"

namespace scene::ui {

using vorlApp::models::Models;

vorlApp::models::ChangeSubscription QuestBubble::Subscribe()
{
    return Models::AddListener(Models::Types::user, Refresher());
}

void QuestBubble::Refresh()
{
    const auto user = vorlApp::models::User::instance();
    SetShown(user && (user->GetCompletedQuestsCount() > 0 || user->numUnreadQuests > 0));
}

} // namespace scene::ui
