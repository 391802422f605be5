/*
 * Switches the states and sets the camera pose synchronously, so the promise returned is already
 * resolved.
 */
#include "ui/transitions/InstantTransition.h"

#include "ui/views/ACameraController.h"

namespace scene::transitions {

engine::Promise<void> InstantTransition::DoRun(ViewStatePtr origin, ViewStatePtr target) const
{
    Switch(*origin, *target);
    target->GetViewCamera().SetState(target->GetCameraState());
    return engine::Promise<void>::Resolved();
}

} // namespace scene::transitions
