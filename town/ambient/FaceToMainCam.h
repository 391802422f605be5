#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"

#include <optional>

namespace vorlApp::town {

// Keeps the object turned like the main camera, so that a flat picture faces the player; it turns
// only when the camera has moved.
class FaceToMainCam : public engine::Component {
public:
    // Where the camera was when the object last turned; none before the first turn.
    std::optional<engine::Vector3> lastCamPos;

protected:
    void Update() override;
};

} // namespace vorlApp::town
