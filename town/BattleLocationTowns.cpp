#include "town/BattleLocationTowns.h"

#include <memory>


namespace vorlApp::town {

const scene::CameraStatePtr BattleLocationCameraController::STATE_DEFAULT = std::make_shared<const scene::CameraState>(
    engine::Vector3{0, 0, 0}, engine::Quaternion::IDENTITY, 40.0f, 1.0f, scene::CameraLock::Locked);

scene::ACameraController& ABattleLocationTown::GetCamera()
{
    return RequireCamera(cameraController.Get());
}

void ABattleLocationTown::DoInit()
{
    GetCamera().SetState(BattleLocationCameraController::STATE_DEFAULT);
}

} // namespace vorlApp::town
