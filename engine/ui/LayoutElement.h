#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Sizes set by hand for the layout, over what the object's graphics or groups say (priority 1).
// -1 leaves a size to them.
class LayoutElement : public Component, public ILayoutElement {
public:
    void SetIgnoreLayout(bool ignore) { SetLayoutInput(_ignoreLayout, ignore); }
    void SetMinWidth(float width) { SetLayoutInput(_minWidth, width); }
    void SetMinHeight(float height) { SetLayoutInput(_minHeight, height); }
    void SetPreferredWidth(float width) { SetLayoutInput(_preferredWidth, width); }
    void SetPreferredHeight(float height) { SetLayoutInput(_preferredHeight, height); }
    void SetFlexibleWidth(float width) { SetLayoutInput(_flexibleWidth, width); }
    void SetFlexibleHeight(float height) { SetLayoutInput(_flexibleHeight, height); }
    void SetLayoutPriority(int priority) { SetLayoutInput(_layoutPriority, priority); }

    bool IgnoreLayout() const override { return _ignoreLayout; }
    float MinWidth() const override { return _minWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredWidth() const override { return _preferredWidth; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _layoutPriority; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;
    int _layoutPriority = 1;
};

} // namespace engine
