#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::store {

class UserBlocked;

// The fullscreen window of its tag, hidden, under the fullscreen layer.
UserBlocked& BuildUserBlocked(engine::GameObject& layer);

} // namespace vorlApp::store
