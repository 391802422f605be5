/*
 * Merges what the layout elements on one object ask for into a single answer per property. Each
 * size query hands a getter to Property, which visits the elements through ForEachElement and
 * keeps the winning value. Nothing is stored between calls, so every query walks the elements
 * again.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

template<class F>
void ForEachElement(const RectTransform& rect, F&& visit)
{
    // During a rebuild the list already collected spares a component scan and a cast per
    // component. An empty list still counts as an answer; only null leads to the scan below.
    if (const auto* elements = LayoutRebuilder::ElementsOf(rect)) {
        for (const ILayoutElement* element : *elements)
            visit(*element);
        return;
    }
    for (Component* component : rect.GetGameObject().GetComponents<Component>()) {
        if (!component->Enabled())
            continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(component))
            visit(*element);
    }
}

template<class P>
float Property(const RectTransform& rect, P&& property, float defaultValue)
{
    float value = defaultValue;
    int priority = INT_MIN;
    ForEachElement(rect, [&](const ILayoutElement& element) {
        const float own = property(element);
        // Skipped before its priority is read, so an element without an opinion can't block a
        // lower one. With -1 at priority 5 and 40 and 60 at priority 0, the result is 60.
        if (own < 0)
            return;
        const int ownPriority = element.LayoutPriority();
        if (ownPriority > priority) {
            priority = ownPriority;
            value = own;
        } else if (ownPriority == priority && own > value) {
            value = own;
        }
    });
    return value;
}

} // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue)
{
    return Property(rect, property, defaultValue);
}

float LayoutUtility::GetMinSize(const RectTransform& rect, RectAxis axis)
{
    if (axis == RectAxis::Horizontal)
        return Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0);
    return Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, RectAxis axis)
{
    // The minimum and the preferred size may come from different elements, so they are resolved
    // separately: minimum 80 and preferred 50 give 80.
    const float min = GetMinSize(rect, axis);
    const float preferred = axis == RectAxis::Horizontal
                                ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    return std::max(min, preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, RectAxis axis)
{
    if (axis == RectAxis::Horizontal)
        return Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0);
    return Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect)
{
    bool ignore = false;
    ForEachElement(rect, [&](const ILayoutElement& element) { ignore = ignore || element.IgnoreLayout(); });
    return ignore;
}

} // namespace engine
