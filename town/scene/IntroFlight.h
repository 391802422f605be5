#pragma once

#include <memory>

namespace engine {
class AnimationClip;
}

namespace vorlApp::town {

class TownCameraController;

// The first run's flight of the town camera: from high over the road down into the town and round
// to the town hall, ending in the intro's end pose. Its events "OnIntroStart" (at once) and
// "OnIntroEnd" (on arrival) reach the camera controller.
class IntroFlight {
public:
    static constexpr float SECONDS = 6;
    static constexpr const char* STATE = "intro";

    static std::shared_ptr<const engine::AnimationClip> Clip();
    // An animator on the controller's object with an idle default state and the flight as "intro",
    // set as the controller's cameraAnimator.
    static void AddTo(TownCameraController& controller);
};

} // namespace vorlApp::town
