/*
 * Resizes a rectangle along one axis at a time to the minimum or preferred size that its layout
 * reports.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace engine {

namespace {

void Fit(RectTransform* rect, RectAxis axis, ContentSizeFitter::FitMode fit)
{
    // A transform that is not a RectTransform arrives as null from the casts below and is left
    // alone, as is an unconstrained axis.
    if (!rect || fit == ContentSizeFitter::FitMode::Unconstrained)
        return;
    const float size = fit == ContentSizeFitter::FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                                  : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

} // namespace

void ContentSizeFitter::SetLayoutHorizontal()
{
    Fit(dynamic_cast<RectTransform*>(&GetTransform()), RectAxis::Horizontal, _horizontalFit);
}

void ContentSizeFitter::SetLayoutVertical()
{
    Fit(dynamic_cast<RectTransform*>(&GetTransform()), RectAxis::Vertical, _verticalFit);
}

} // namespace engine
