#pragma once

namespace engine {

// What a UI element asks of the layout: its minimum, preferred and flexible size per axis. A value
// below 0 means "no opinion" (another element of the object, or the default, decides); among the
// elements of one object the highest priority with an opinion wins, the largest value on a tie.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    // Called before the width queries and, after widths are set, before the height queries.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
    // Elements of disabled components, or that say so, are left out.
    virtual bool IgnoreLayout() const { return false; }
};

} // namespace engine
