/*
 * Builds the camera and the fader canvas as child objects of the controller's own object, then
 * hands both to the controller. The controller refers to them weakly, so they live as long as the
 * scene keeps those objects.
 */
#include "ui/views/CameraRig.h"

#include <string>

#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/transitions/ScreenFader.h"

namespace scene {

void AddCameraParts(ACameraController& controller)
{
    engine::GameObject& rig = controller.GetGameObject();

    auto& cameraObject = engine::GameObject::Create("Camera", &rig);
    cameraObject.SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<engine::PhysicsRaycaster>();
    controller.camera = &camera;

    auto& faderObject = engine::GameObject::Create("ScreenFader", &rig);
    // Switched off before its parts are added, so the canvas stays out of the picture while it is
    // built.
    faderObject.SetActive(false);
    faderObject.AddComponent<engine::Canvas>().SetSortingOrder(SCREEN_FADER_SORTING_ORDER);
    auto& fader = faderObject.AddComponent<transitions::ScreenFader>();
    auto& backgroundObject = engine::GameObject::Create("Background", &faderObject);
    auto& rect = backgroundObject.AddComponent<engine::RectTransform>();
    // Corner-to-corner anchors with no extra size make the image fill the canvas at whatever
    // resolution.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& background = backgroundObject.AddComponent<engine::Image>();
    background.SetColor(engine::Color::CLEAR);
    fader.background = &background;
    controller.screenFader = &fader;
}

} // namespace scene
