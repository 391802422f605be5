/*
 * Fills in one hit popup and starts its fade through an animator trigger, while Alpha lets the
 * owner see when the fade is over.
 */
#include "battle/UnitUiDamage.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/constants/Unit.h"

namespace battle {

void UnitUiDamage::SetData(const vorlApp::models::constants::Unit& unit, int damage)
{
    if (icon)
        icon->SetSprite(unit.typeIcon);
    if (text)
        text->SetText(std::to_string(damage));
}

void UnitUiDamage::FadeOut()
{
    if (animator)
        animator->SetTrigger(FADE_OUT_TRIGGER);
}

float UnitUiDamage::Alpha() const
{
    // Without a group it reads as opaque, never as faded.
    return group ? group->Alpha() : 1.0f;
}

} // namespace battle
