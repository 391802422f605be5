/*
 * Shows one objective as its text and one of two marks, picked by a single reading of whether it
 * is completed.
 */
#include "ui/hud/QuestTrackerObjective.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scene::ui {

void QuestTrackerObjective::Awake()
{
    if (engine::Image* image = wip.Get())
        image->SetColor(COLOR_WIP);
}

void QuestTrackerObjective::SetData(const vorlApp::models::User::UserQuest::QuestObjective& objective)
{
    GetGameObject().SetActive(true);
    const bool completed = objective.completed();
    if (engine::Text* text = description.Get()) {
        const std::string line = objective.description();
        // The text is written only when it differs; the colour is set regardless, since completion
        // is read apart from the text.
        if (text->GetText() != line)
            text->SetText(line);
        text->SetColor(completed ? COLOR_DONE : COLOR_WIP);
    }
    if (engine::Image* image = done.Get())
        image->GetGameObject().SetActive(completed);
    if (engine::Image* image = wip.Get())
        image->GetGameObject().SetActive(!completed);
}

} // namespace scene::ui
