#pragma once

#include "core/App.h"

namespace engine {
class SceneManager;
}

namespace vorlApp {

// Registers the builders of the two scenes: "LoadingScreen", the first scene, which creates the
// application object (kept across loads) with the given settings, the loading screen and its error
// overlay; and "Game", the game scene with the UI root and its layers. It also connects the core to
// the layers above it: the user interface it asks (core::UserInterface) and the player of the ads
// the server asks for.
// FIXME: both hold only what the client's start-up uses so far; views, windows and the HUD's parts
// join them with the UI work.
struct SceneOptions {
    // The loading screen shows the input check's button (app/InputCheck.h).
    bool inputCheck = false;
};
void RegisterScenes(engine::SceneManager& scenes, App::Settings settings, SceneOptions options = {});

} // namespace vorlApp
