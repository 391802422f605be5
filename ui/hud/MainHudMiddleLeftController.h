#pragma once

#include "engine/scene/Component.h"

namespace scene::ui {

// The HUD's units, defense, group, quests and training buttons.
class MainHudMiddleLeftController final : public engine::Component {
public:
    void OnUnitsClick();
    void OnDefenseClick();
    void OnGroupClick();
    void OnQuestsClick();
    void OnTrainingClick();
};

} // namespace scene::ui
