#pragma once

#include <memory>
#include <string>

#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector3.h"

namespace engine {
class Camera;
}

namespace scene {

// Whether the town and map cameras ignore the player's drags, pinches, scrolls and taps while a
// camera state is current.
enum class CameraLock { Free, Locked };

// A camera pose: local position and rotation (relative to the camera's parent), field of view,
// the pan speed used when a pan starts from this pose, and the lock. The camera controllers' fixed
// poses are shared objects, so a state is never changed once made: a snapshot is a new state.
struct CameraState {
    engine::Vector3 position;
    engine::Quaternion rotation;
    // Degrees.
    float fieldOfView = 60;
    // Pan progress per second when a pan starts from this state (1 = a pan of one second).
    float animationSpeed = 1;
    bool locked = false;

    CameraState(engine::Vector3 position, engine::Quaternion rotation, float fieldOfView, float animationSpeed,
                CameraLock lock);
    // The camera's present local pose with the speed and lock of cameraState.
    CameraState(const engine::Camera& camera, const CameraState& cameraState);

    // "position / rotation / field of view".
    std::string ToString() const;
};

using CameraStatePtr = std::shared_ptr<const CameraState>;

} // namespace scene
