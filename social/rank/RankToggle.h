#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class CanvasGroup;
class Toggle;
} // namespace engine

namespace vorlApp::social {

// A toggle that stands for one group rank (the member editor has one per rank). Locked, a toggle
// that is on stays fully visible and one that is off is drawn half transparent, so that the rank
// held still reads clearly.
class RankToggle final : public engine::Component {
public:
    static constexpr float LOCKED_OFF_ALPHA = 0.5f;

    // Set in the layout (the builder wires them): the toggle and the group of its pictures.
    engine::WeakRef<engine::Toggle> toggle;
    engine::WeakRef<engine::CanvasGroup> widgets;
    // The group rank it stands for.
    int rank = 0;

    bool isOn() const;
    void SetIsOn(bool on);
    bool interactable() const;
    void SetInteractable(bool interactable);

private:
    void UpdateAlpha();
};

} // namespace vorlApp::social
