/*
 * Builds camera poses from given values or from a live camera, and writes them as text. The camera
 * constructor copies the local pose at that moment, so later camera moves do not reach the state.
 */
#include "ui/views/CameraState.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace scene {

CameraState::CameraState(engine::Vector3 position_, engine::Quaternion rotation_, float fieldOfView_,
                         float animationSpeed_, CameraLock lock)
    : position(position_), rotation(rotation_), fieldOfView(fieldOfView_), animationSpeed(animationSpeed_),
      locked(lock == CameraLock::Locked)
{
}

CameraState::CameraState(const engine::Camera& camera, const CameraState& cameraState)
    : position(camera.GetTransform().LocalPosition()), rotation(camera.GetTransform().LocalRotation()),
      fieldOfView(camera.FieldOfView()), animationSpeed(cameraState.animationSpeed), locked(cameraState.locked)
{
}

std::string CameraState::ToString() const
{
    // Position (1, 2.5, 3), no rotation and a field of view of 62.5 give "(1.00, 2.50, 3.00) /
    // (0.00000, 0.00000, 0.00000, 1.00000) / 62.5".
    return fmt::format("({:.2f}, {:.2f}, {:.2f}) / ({:.5f}, {:.5f}, {:.5f}, {:.5f}) / {}", position.x, position.y,
                       position.z, rotation.x, rotation.y, rotation.z, rotation.w, fieldOfView);
}

} // namespace scene
