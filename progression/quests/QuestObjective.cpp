/*
 * Binds one objective of the player's quest to its line: the completion flag picks the text colour
 * and which of the two marks is shown.
 */
#include "progression/quests/QuestObjective.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "town/PageParts.h"

namespace vorlApp::progression {

using town::PageParts;

void QuestObjective::Awake()
{
    if (engine::Image* image = bullet.Get())
        image->SetColor(colorWip);
}

void QuestObjective::SetData(const models::User::UserQuest::QuestObjective& objective)
{
    // The builder leaves every line inactive, so binding an objective is what makes it visible.
    GetGameObject().SetActive(true);
    const bool completed = objective.completed();
    if (engine::Text* text = description.Get()) {
        PageParts::SetText(text, objective.description());
        text->SetColor(completed ? colorDone : colorWip);
    }
    PageParts::SetActive(done.Get(), completed);
    PageParts::SetActive(bullet.Get(), !completed);
}

} // namespace vorlApp::progression
