/*
 * Measures the children into totals for the group, then divides the group's real size among them.
 * Both steps take a child's figures from GetChildSizes, so what was asked for and what is handed
 * out agree. SetChildrenAlongAxis reads the totals that CalcAlongAxis stored, so an axis must be
 * measured before it is set.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/scene/Mathf.h"
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace engine {

// A child whose size is not controlled reports its current size as both minimum and preferred.
// Force expand can still make it flexible, which widens its slot but not the child.
void AHorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                                                     float& flexible) const
{
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const auto rectAxis = static_cast<RectAxis>(axis);
    if (control) {
        min = LayoutUtility::GetMinSize(child, rectAxis);
        preferred = LayoutUtility::GetPreferredSize(child, rectAxis);
        flexible = LayoutUtility::GetFlexibleSize(child, rectAxis);
    } else {
        min = preferred = Along(child.SizeDelta(), axis);
        flexible = 0;
    }
    if (forceExpand)
        flexible = std::max(flexible, 1.0f);
}

void AHorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0;
    // True across the layout direction: for heights in a row and for widths in a column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : RectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            // Padding is added to each child before comparing because the total already starts at
            // the padding: children of 30 and 50 with padding 10 give 60.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added a spacing, one more than there are gaps. Children of 100 and 50 with
    // spacing 10 and padding 20 come to 20 + 110 + 60 - 10 = 180. An empty group added none, so
    // nothing comes off.
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void AHorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    const float size = Along(OwnRect().Size(), axis);
    const bool control = axis == 0 ? _childControlWidth : _childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    if (alongOtherAxis) {
        const float innerSize = size - padding;
        for (RectTransform* child : RectChildren()) {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // A flexible child fills the inner space; others stop at their preferred size. With
            // 180 inside, minimum 50 and preferred 100, the slot is 100, or 180 when flexible.
            const float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: 60 wide in a slot of
                // 100 at alignment 0.5 moves by 20.
                const float offsetInCell = (required - Along(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        // When no child can absorb the surplus, the children are aligned as one block. Padding
        // comes off because StartOffset is given the size of the content alone, as it is across
        // the axis.
        if (TotalFlexible(axis) == 0)
            pos = StartOffset(axis, TotalPreferred(axis) - padding);
        else if (TotalFlexible(axis) > 0)
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    // 0 gives the children their minimum sizes, 1 their preferred ones: a group of 150 between 100
    // and 200 gets 0.5, so a child of 40 to 80 takes 60. Equal totals would divide by zero and
    // keep 0.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (RectTransform* child : RectChildren()) {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, min, preferred, flexible);
        // Surplus is shared by flexible size: 90 left over for children of 1 and 2 adds 30 and 60.
        const float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - Along(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift those after it.
        pos += childSize + _spacing;
    }
}

} // namespace engine
