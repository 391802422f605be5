/*
 * Makes the intro flight as a clip with three camera tracks and two events, and hooks it to the
 * town camera. The tracks share their key times, so position, rotation and field of view reach
 * each pose together. AddTo registers the states first, then hands the animator to the controller
 * and lets it listen for the events.
 */
#include "town/scene/IntroFlight.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "town/TownCameraController.h"

namespace vorlApp::town {

using engine::Quaternion;
using engine::Vector3;

std::shared_ptr<const engine::AnimationClip> IntroFlight::Clip()
{
    static const std::shared_ptr<const engine::AnimationClip> clip = [] {
        // Read once, when the clip is first made: the end pose must exist by then, and later
        // changes to it do not reach the clip.
        const scene::CameraState& end = *TownCameraController::STATE_INTRO_END;
        auto made = std::make_shared<engine::AnimationClip>("intro");
        // The rig's camera, in the rig's frame: up and back over the road, over the default view,
        // then forward and round to the end pose.
        made->AddPosition("Camera", {{0, {-1.5f, 3, -5}}, {2.5f, {0, 0.4f, 0}}, {SECONDS, end.position}});
        made->AddRotation("Camera", {{0, Quaternion::Euler(12, 10, 0)}, {2.5f, Quaternion::IDENTITY}, {SECONDS, end.rotation}});
        made->AddTrack<engine::Camera, float>(
            "Camera", [](engine::Camera& camera, float fov) { camera.SetFieldOfView(fov); },
            {{0, 30}, {2.5f, 25}, {SECONDS, end.fieldOfView}});
        made->AddEvent(0, "OnIntroStart");
        made->AddEvent(SECONDS, "OnIntroEnd");
        return made;
    }();
    return clip;
}

void IntroFlight::AddTo(TownCameraController& controller)
{
    auto& animator = controller.GetGameObject().AddComponent<engine::Animator>();
    animator.AddState("idle");
    animator.AddState(STATE, Clip());
    controller.cameraAnimator = &animator;
    controller.ListenToIntroFlight(animator);
}

} // namespace vorlApp::town
