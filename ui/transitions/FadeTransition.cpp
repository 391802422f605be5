/*
 * Chains fade-out, switch and fade-in, each waiting for the one before.
 */
#include "ui/transitions/FadeTransition.h"

#include "ui/views/ACameraController.h"

namespace scene::transitions {

engine::Promise<void> FadeTransition::DoRun(ViewStatePtr origin, ViewStatePtr target) const
{
    return Forgiving(origin->GetViewCamera().FadeOut()).Then([origin, target] {
        Switch(*origin, *target);
        ACameraController& camera = target->GetViewCamera();
        // Set before the fade-in starts, so the jump to the new pose happens behind black.
        camera.SetState(target->GetCameraState());
        return Forgiving(camera.FadeIn());
    });
}

} // namespace scene::transitions
