#include "map/MapCameraController.h"

#include <memory>

namespace vorlApp::map {

const scene::CameraStatePtr MapCameraController::STATE_DEFAULT = std::make_shared<const scene::CameraState>(
    engine::Vector3{0, 0, 0}, engine::Quaternion::Euler(0, 0, 0), 33.0f, 1.9f, scene::CameraLock::Free);

} // namespace vorlApp::map
