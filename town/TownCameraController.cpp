#include "town/TownCameraController.h"

#include <memory>

namespace vorlApp::town {

const scene::CameraStatePtr TownCameraController::STATE_DEFAULT = std::make_shared<const scene::CameraState>(
    engine::Vector3{0, 0, 0}, engine::Quaternion::Euler(0, 0, 0), 40.0f, 1.8f, scene::CameraLock::Free);

void TownCameraController::PlayIntro()
{
}

} // namespace vorlApp::town
