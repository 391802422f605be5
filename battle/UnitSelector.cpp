/*
 * Recolours a button's background and icon as it is selected; an image that isn't set is skipped.
 */
#include "battle/UnitSelector.h"

#include "engine/ui/Image.h"

namespace battle {

void UnitSelector::Select()
{
    _selected = true;
    if (background)
        background->SetColor(backgroundActiveColor);
    if (icon)
        icon->SetColor(iconActiveColor);
}

void UnitSelector::Unselect()
{
    _selected = false;
    if (background)
        background->SetColor(backgroundInactiveColor);
    if (icon)
        icon->SetColor(iconInactiveColor);
}

void UnitSelector::Disable()
{
    if (!icon)
        return;
    engine::Color color = icon->GetColor();
    // Only the alpha changes, so a later Select or Unselect replaces it with a full colour.
    color.a = 0.2f;
    icon->SetColor(color);
}

} // namespace battle
