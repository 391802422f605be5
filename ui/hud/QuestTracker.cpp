/*
 * Shows the tracked quest on a fixed set of prebuilt lines: Build makes and wires them hidden, and
 * SetData fills as many as the quest has objectives and hides the rest. The quest is copied, so
 * Quest() stays valid after the caller's object is gone. Without a quest the hint takes the place
 * of the lines.
 */
#include "ui/hud/QuestTracker.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Translator.h"
#include "ui/hud/HudActions.h"
#include "ui/hud/QuestTrackerObjective.h"
#include "ui/sound/Sound.h"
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
    const std::size_t shown = quest ? std::min(objectives.size(), quest->objectives.size()) : 0;
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        QuestTrackerObjective* line = objectives[i].Get();
        if (!line)
            continue;
        // The line's own SetData switches its object on, so only the hiding is done here.
        if (i < shown)
            line->SetData(quest->objectives[i]);
        else
            line->GetGameObject().SetActive(false);
    }
}

void QuestTracker::OnClick()
{
    sound::Sound::BUTTON.Play();
    HudActions::ShowFullscreen("quests");
}

QuestTracker& QuestTracker::Build(engine::GameObject& parent)
{
    namespace widgets = scene::ui::widgets;
    using widgets::Place;
    auto& root = widgets::Rect("QuestTracker", parent, Place::Stretch(6));
    auto& back = widgets::AddImage(root, "panel_dark");
    auto& tracker = root.AddComponent<QuestTracker>();
    auto& button = root.AddComponent<engine::Button>();
    button.SetTargetGraphic(&back);
    button.OnClick().AddListener([&tracker] { tracker.OnClick(); });

    auto& hint = widgets::Rect("NoTrackingHint", root, Place::Stretch(8));
    widgets::Label(hint, "", 20).GetGameObject().AddComponent<Translator>("quests.noTracking");
    tracker.noTrackingHint = &hint;
    for (int i = 0; i < LINE_COUNT; ++i) {
        // Measured down from the top edge: the lines start at -10, -50 and -90, each 36 high,
        // which leaves 4 units between them.
        const float top = -10.0f - 40.0f * static_cast<float>(i);
        auto& line = widgets::Rect("Objective" + std::to_string(i), root, {{0, 1}, {1, 1}, {-16, 36}, {0, top}, {0.5f, 1}});
        auto& objective = line.AddComponent<QuestTrackerObjective>();
        auto& done = widgets::Rect("Done", line, {{0, 0.5f}, {0, 0.5f}, {24, 24}, {14, 0}});
        objective.done = &widgets::AddImage(done, "check", QuestTrackerObjective::COLOR_DONE);
        auto& wip = widgets::Rect("Wip", line, {{0, 0.5f}, {0, 0.5f}, {14, 14}, {14, 0}});
        objective.wip = &widgets::AddImage(wip, "circle");
        auto& text = widgets::Rect("Description", line, {{0, 0}, {1, 1}, {-36, 0}, {18, 0}});
        objective.description = &widgets::AddText(text, "", 18, engine::TextAnchor::MiddleLeft);
        line.SetActive(false);
        tracker.objectives.emplace_back(&objective);
    }
    return tracker;
}

} // namespace scene::ui
