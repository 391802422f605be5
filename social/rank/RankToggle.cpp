/*
 * Forwards state to the wired toggle and recomputes the opacity of its pictures after each setter;
 * without a toggle both getters answer false.
 */
#include "social/rank/RankToggle.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

namespace vorlApp::social {

bool RankToggle::isOn() const
{
    engine::Toggle* control = toggle.Get();
    return control && control->IsOn();
}

void RankToggle::SetIsOn(bool on)
{
    if (engine::Toggle* control = toggle.Get())
        control->SetIsOn(on);
    UpdateAlpha();
}

bool RankToggle::interactable() const
{
    engine::Toggle* control = toggle.Get();
    return control && control->Interactable();
}

void RankToggle::SetInteractable(bool interactable)
{
    if (engine::Toggle* control = toggle.Get())
        control->SetInteractable(interactable);
    UpdateAlpha();
}

void RankToggle::UpdateAlpha()
{
    // Both states are read back from the toggle, so this has to run after the setter's write.
    if (engine::CanvasGroup* group = widgets.Get())
        group->SetAlpha(interactable() || isOn() ? 1.0f : LOCKED_OFF_ALPHA);
}

} // namespace vorlApp::social
