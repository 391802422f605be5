#include "town/BattleLocationTowns.h"

#include "base/Errors.h"

namespace vorlApp::town {

scene::ACameraController& ABattleLocationTown::GetCamera()
{
    scene::ACameraController* camera = cameraController.Get();
    if (!camera)
        throw InvalidOperationException("no camera controller set for " + Describe());
    return *camera;
}

} // namespace vorlApp::town
