#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {
class FullscreenWindow;
}

namespace vorlApp::store {

// The fullscreen window of its tag, hidden, under the fullscreen layer.
scene::ui::FullscreenWindow& BuildAccountDeleted(engine::GameObject& layer);

} // namespace vorlApp::store
