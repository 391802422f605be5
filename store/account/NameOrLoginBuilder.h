#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::store {

class NameOrLogin;

// The fullscreen window "nameOrLogin", hidden, under the fullscreen layer.
NameOrLogin& BuildNameOrLogin(engine::GameObject& layer);

} // namespace vorlApp::store
