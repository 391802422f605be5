#pragma once

#include "engine/scene/WeakRef.h"
#include "ui/windows/FullscreenWindow.h"

namespace vorlApp::town {

class SkillManager;
class TrainingUnit;

// The fullscreen window "training", where the player spends the gym's training points on the unit
// types. Closing it drops the edits that were not saved.
class Training final : public scene::ui::FullscreenWindow {
public:
    static constexpr const char* TAG = "training";

    // Set in the layout (the builder wires it).
    engine::WeakRef<SkillManager> skillManager;

    void ActivateUnit(TrainingUnit& unit);
    void Reset();
    void OnCloseClick();
    void OnResetClick();

protected:
    void OnEnable() override;
};

} // namespace vorlApp::town
