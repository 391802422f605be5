#include "ui/hud/badges/MenuQuestBubble.h"

#include "engine/ui/Image.h"
#include "models/Models.h"
#include "models/User.h"

namespace scene::ui {

using vorlApp::models::Models;

const engine::Color MenuQuestBubble::unreadQuestsColor{157 / 255.0f, 157 / 255.0f, 157 / 255.0f, 1};
const engine::Color MenuQuestBubble::completedQuestsColor{0, 170 / 255.0f, 61 / 255.0f, 1};

vorlApp::models::ChangeSubscription MenuQuestBubble::Subscribe()
{
    return Models::AddListener(Models::Types::user, Refresher());
}

void MenuQuestBubble::Refresh()
{
    const auto user = vorlApp::models::User::instance();
    const int completed = user ? user->GetCompletedQuestsCount() : 0;
    const int unread = user ? user->numUnreadQuests : 0;
    SetShown(completed > 0 || unread > 0);
    if (completed <= 0 && unread <= 0)
        return;
    WriteCount(caption.Get(), completed > 0 ? completed : unread);
    if (engine::Image* picture = bubble.Get())
        picture->SetColor(completed > 0 ? completedQuestsColor : unreadQuestsColor);
}

} // namespace scene::ui
