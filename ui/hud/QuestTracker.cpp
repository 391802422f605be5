#include "ui/hud/QuestTracker.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/Translator.h"
#include "ui/widgets/Widgets.h"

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

QuestTracker& QuestTracker::Build(engine::GameObject& parent)
{
    namespace widgets = scene::ui::widgets;
    auto& root = widgets::Rect("QuestTracker", parent, widgets::Place::Stretch(6));
    auto& tracker = root.AddComponent<QuestTracker>();
    auto& hint = widgets::Rect("NoTrackingHint", root, widgets::Place::Stretch(8));
    widgets::Label(hint, "", 18).GetGameObject().AddComponent<Translator>("questTracker.noQuest");
    tracker.noTrackingHint = &hint;
    return tracker;
}

} // namespace scene::ui
