#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp {

// What the two scenes show until their views and pages are built: in each the event system that
// takes the pointers to the UI and the 3D objects, and a camera (tagged as the main camera, with a
// physics raycaster so that taps reach 3D objects and the audio listener, so that sounds are heard
// from it); in the game scene a sunlit ground under it.
// FIXME: the town and map views replace the game scene's ground and camera with their issues.
engine::GameObject& AddLoadingBackdrop();
engine::GameObject& AddGameBackdrop();

} // namespace vorlApp
