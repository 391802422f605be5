#pragma once

#include "core/App.h"

namespace scene {
class GameController;
}

namespace vorlApp {

// The game scene's root object "GameController" with its views: the town (on screen), the world
// map and the six battle-location towns (hidden), each with its camera, and the battle controller
// on the root itself. The root wakes once the scene is built (its stack then holds the map and
// the town states); the UI's builder sets the HUD items it follows (pvpButton,
// groupWarCountdown, groupWarStandings, infoOverlay). When the scene is built without the
// loading screen before it, the root carries the application object, made with settings.
scene::GameController& BuildSceneRoot(const App::Settings& settings);

} // namespace vorlApp
