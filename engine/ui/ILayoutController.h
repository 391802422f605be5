#pragma once

namespace engine {

// Something that sizes or places rectangles during the layout: a content size fitter sizes its own
// object, a layout group its children. On one object the ones that size the object itself run
// before those that place its children; widths for the whole tree are set before heights.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool ControlsSelf() const { return false; }
};

} // namespace engine
