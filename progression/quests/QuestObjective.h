#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/User.h"
#include "ui/hud/QuestTrackerObjective.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::progression {

// One objective line of a quest row: a bullet while open, a tick once done.
class QuestObjective final : public engine::Component {
public:
    engine::Color colorWip = scene::ui::QuestTrackerObjective::COLOR_WIP;
    engine::Color colorDone = scene::ui::QuestTrackerObjective::COLOR_DONE;

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Image> bullet;
    engine::WeakRef<engine::Image> done;
    engine::WeakRef<engine::Text> description;

    void SetData(const models::User::UserQuest::QuestObjective& objective);

protected:
    void Awake() override;
};

} // namespace vorlApp::progression
