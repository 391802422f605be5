#pragma once

#include "core/App.h"

namespace engine {
class SceneManager;
}

namespace vorlApp {

// Registers the builders of the two scenes: "LoadingScreen", the first scene, which creates the
// application object (kept across loads) with the given settings, the loading screen and its error
// overlay; and "Game", the game scene with the scene root and its views, the UI root and its
// layers, and the sound controller. It first has every folder register what it offers
// (RegisterFolders), which throws an engine::RegistrationError when two offer one tag.
void RegisterScenes(engine::SceneManager& scenes, App::Settings settings);

} // namespace vorlApp
