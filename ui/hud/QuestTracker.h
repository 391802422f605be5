#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/User.h"

namespace engine {
class GameObject;
}

namespace scene::ui {

// The info overlay's box of the player's tracked quest.
// FIXME: its objective lines and the tap that opens the quests window come with the quests.
class QuestTracker final : public engine::Component {
public:
    // Set in the layout (the builder wires it).
    engine::WeakRef<engine::GameObject> noTrackingHint;

    void Show();
    void Hide();
    // None: the hint that no quest is tracked.
    void SetData(const vorlApp::models::User::UserQuest* quest);

    const std::optional<vorlApp::models::User::UserQuest>& Quest() const { return _quest; }

    // The box under parent, shown.
    static QuestTracker& Build(engine::GameObject& parent);

private:
    std::optional<vorlApp::models::User::UserQuest> _quest;
};

} // namespace scene::ui
