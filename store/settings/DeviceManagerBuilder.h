#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::store {

class DeviceManager;

// The devices' panel over the settings page, hidden.
DeviceManager& BuildDeviceManager(engine::GameObject& page);

} // namespace vorlApp::store
