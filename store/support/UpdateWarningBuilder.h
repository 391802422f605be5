#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::store {

class UpdateWarning;

// The fullscreen window of its tag, hidden, under the fullscreen layer.
UpdateWarning& BuildUpdateWarning(engine::GameObject& layer);

} // namespace vorlApp::store
