#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp {

// What the two scenes need besides their builders' objects: the event system that takes the
// pointers to the UI and the 3D objects, and on the loading screen a camera (tagged as the main
// camera, with a physics raycaster so that taps reach 3D objects, and the audio listener, so that
// sounds are heard from it). The game scene's views bring their own cameras (app/SceneRoot.h).
engine::GameObject& AddLoadingBackdrop();
engine::GameObject& AddGameBackdrop();

} // namespace vorlApp
