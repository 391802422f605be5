#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::store {

class SettingsPage;

// The page "settings", hidden, under the window's content.
SettingsPage& BuildSettingsPage(engine::GameObject& content);

} // namespace vorlApp::store
