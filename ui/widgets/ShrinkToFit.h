#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"

namespace scene::ui {

// Keeps a panel laid out for the 1280x720 reference inside a smaller window: the layout scales the
// panel down, evenly, until it fits its parent with `margin` on every side, and never up. Its texts
// stay sharp, as the canvas draws them at the scale they are shown at.
class ShrinkToFit final : public engine::Component, public engine::ILayoutController {
public:
    explicit ShrinkToFit(float margin = 12) : _margin(margin) {}

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;
    bool ControlsSelf() const override { return true; }

    // The scale that fits size into room with margin on every side, at most 1.
    static float ScaleFor(float width, float height, float roomWidth, float roomHeight, float margin);

private:
    float _margin;
};

} // namespace scene::ui
