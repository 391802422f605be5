/*
 * Hides the hover effect of colour-tinted buttons by copying the normal tint over the highlighted
 * one; other transitions are left alone.
 */
#include "ui/ButtonTints.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace scene {

void ButtonTints::HighlightAsNormal(engine::GameObject& root)
{
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
        if (button->GetTransition() != engine::Selectable::Transition::ColorTint)
            continue;
        engine::ColorBlock colors = button->Colors();
        // A normal colour set later does not carry over.
        colors.highlightedColor = colors.normalColor;
        button->SetColors(colors);
    }
}

} // namespace scene
