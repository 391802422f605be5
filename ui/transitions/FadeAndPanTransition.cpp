/*
 * Combines a fade with a camera pan, in an order that depends on whether the target's view is
 * already active.
 */
#include "ui/transitions/FadeAndPanTransition.h"

#include <vector>

#include "ui/views/ACameraController.h"
#include "ui/views/IView.h"

namespace scene::transitions {

engine::Promise<void> FadeAndPanTransition::DoRun(ViewStatePtr origin, ViewStatePtr target) const
{
    if (target->GetView().IsActive()) {
        // The pan starts alongside the fade-out here, before the states switch.
        engine::Promise<void> pan = target->GetViewCamera().PanTo(target->GetCameraState());
        engine::Promise<void> fade = Forgiving(origin->GetViewCamera().FadeOut()).Then([origin, target] {
            Switch(*origin, *target);
            return Forgiving(target->GetViewCamera().FadeIn());
        });
        return engine::Promise<void>::All(std::vector{pan, fade});
    }
    // The target's view is not active yet, so its camera is used only after Switch has entered it.
    return Forgiving(origin->GetViewCamera().FadeOut()).Then([origin, target] {
        Switch(*origin, *target);
        ACameraController& camera = target->GetViewCamera();
        engine::Promise<void> fadeIn = Forgiving(camera.FadeIn());
        engine::Promise<void> pan = camera.PanTo(target->GetCameraState());
        return engine::Promise<void>::All(std::vector{fadeIn, pan});
    });
}

} // namespace scene::transitions
