#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/User.h"

namespace engine {
class GameObject;
}

namespace scene::ui {

class QuestTrackerObjective;

// The small box of the info overlay that follows the tracked quest's objectives; a tap opens the
// quests window. The overlay switches between it and the chat and hands it the tracked quest.
class QuestTracker final : public engine::Component {
public:
    static constexpr int LINE_COUNT = 3;

    // Set in the layout (the builder wires them).
    std::vector<engine::WeakRef<QuestTrackerObjective>> objectives;
    engine::WeakRef<engine::GameObject> noTrackingHint;

    void Show();
    void Hide();
    // A copy of the quest, or none for "no quest tracked".
    void SetData(const vorlApp::models::User::UserQuest* quest);
    void OnClick();

    const std::optional<vorlApp::models::User::UserQuest>& Quest() const { return _quest; }

    // The box of LINE_COUNT lines under parent, shown.
    static QuestTracker& Build(engine::GameObject& parent);

private:
    std::optional<vorlApp::models::User::UserQuest> _quest;
};

} // namespace scene::ui
