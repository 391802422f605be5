#include "ui/hud/QuestTracker.h"

#include "engine/scene/GameObject.h"

namespace scene::ui {

void QuestTracker::Show()
{
    GetGameObject().SetActive(true);
}

void QuestTracker::Hide()
{
    GetGameObject().SetActive(false);
}

void QuestTracker::SetData(const vorlApp::models::User::UserQuest* quest)
{
    if (quest)
        _quest = *quest;
    else
        _quest.reset();
    if (engine::GameObject* hint = noTrackingHint.Get())
        hint->SetActive(!quest);
}

} // namespace scene::ui
