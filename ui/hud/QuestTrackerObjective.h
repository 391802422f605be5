#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/User.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace scene::ui {

// One objective line of the quest tracker: a tick once done, an open mark while not.
class QuestTrackerObjective final : public engine::Component {
public:
    // The objective colours of the tracker and of the quests window's rows.
    static constexpr engine::Color COLOR_WIP{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};
    static constexpr engine::Color COLOR_DONE{0, 170 / 255.0f, 61 / 255.0f, 1};

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> done;
    engine::WeakRef<engine::Image> wip;
    engine::WeakRef<engine::Text> description;

    void SetData(const vorlApp::models::User::UserQuest::QuestObjective& objective);

protected:
    void Awake() override;
};

} // namespace scene::ui
