/*
 * Copies the main camera's viewing direction, skipping frames in which its position is unchanged.
 */
#include "town/ambient/FaceToMainCam.h"

#include "engine/render/Camera.h"
#include "engine/scene/Quaternion.h"

namespace vorlApp::town {

void FaceToMainCam::Update()
{
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return;
    const engine::Transform& view = camera->GetTransform();
    const engine::Vector3 position = view.Position();
    if (lastCamPos && *lastCamPos == position)
        return;
    // Looks along the camera's forward, not towards its position, so all such objects stand
    // parallel.
    GetTransform().SetRotation(engine::Quaternion::LookRotation(view.Forward()));
    lastCamPos = position;
}

} // namespace vorlApp::town
