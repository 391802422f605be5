/*
 * Scales a panel down evenly during the vertical layout step so that it fits its parent, and does
 * nothing without a parent rectangle.
 */
#include "ui/widgets/ShrinkToFit.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace scene::ui {

float ShrinkToFit::ScaleFor(float width, float height, float roomWidth, float roomHeight, float margin)
{
    float scale = 1;
    // The tighter axis wins: 1280 by 720 in 1000 by 600 with margin 12 gives min(976/1280,
    // 576/720) = 0.7625.
    if (width > 0)
        scale = std::min(scale, (roomWidth - 2 * margin) / width);
    if (height > 0)
        scale = std::min(scale, (roomHeight - 2 * margin) / height);
    // Keeps the scale positive when the room is smaller than its margins.
    return std::max(scale, 0.1f);
}

void ShrinkToFit::SetLayoutVertical()
{
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent)
        return;
    const engine::Rect own = rect->GetRect();
    const engine::Rect room = parent->GetRect();
    const float scale = ScaleFor(own.width, own.height, room.width, room.height, _margin);
    rect->SetLocalScale({scale, scale, 1});
}

} // namespace scene::ui
