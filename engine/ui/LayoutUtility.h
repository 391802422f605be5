#pragma once

#include "engine/ui/RectTransform.h"

#include <functional>

namespace engine {

class ILayoutElement;

// What the layout elements of an object (its enabled components that are ILayoutElements) say
// together: per property the highest priority with an opinion (a value of 0 or more) wins, the
// largest value on a tie; without an opinion minimum and flexible sizes are 0 and the preferred
// size is the minimum. The preferred size is never below the minimum.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, RectAxis axis);
    static float GetPreferredSize(const RectTransform& rect, RectAxis axis);
    static float GetFlexibleSize(const RectTransform& rect, RectAxis axis);
    // True when an enabled element of the object asks to be left out of its parent's layout.
    static bool IgnoresLayout(const RectTransform& rect);

    static float GetLayoutProperty(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
};

} // namespace engine
