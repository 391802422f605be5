#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {
class FullscreenWindow;
}

namespace vorlApp::social {

// Builds the fullscreen window "challenge" under the overlay's fullscreen layer.
scene::ui::FullscreenWindow& BuildChallenge(engine::GameObject& layer);

} // namespace vorlApp::social
