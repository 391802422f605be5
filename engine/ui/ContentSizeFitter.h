#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

// Sizes its own rectangle to what its layout elements ask for (a text's preferred size, a layout
// group's total), per axis; typically on a list's content so that it grows with its rows.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode fit) { SetLayoutInput(_horizontalFit, fit); }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode fit) { SetLayoutInput(_verticalFit, fit); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    bool ControlsSelf() const override { return true; }

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace engine
