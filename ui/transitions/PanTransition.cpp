/*
 * Switches the states first and returns the camera's pan, so the promise settles with the pan.
 */
#include "ui/transitions/PanTransition.h"

#include "ui/views/ACameraController.h"

namespace scene::transitions {

engine::Promise<void> PanTransition::DoRun(ViewStatePtr origin, ViewStatePtr target) const
{
    Switch(*origin, *target);
    return target->GetViewCamera().PanTo(target->GetCameraState());
}

} // namespace scene::transitions
