/*
 * Declares the row component for one device: its widgets are weak references wired from outside,
 * and its state is a copy of the device plus a link to the manager. SetDevice has to run before
 * the click handlers, which act on that copy.
 */
#pragma once

#include <string>

#include "core/actions/GetDevices.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
class InputField;
class Text;
} // namespace engine

namespace vorlApp::store {

class DeviceManager;

// One device of the account's list: renamed here, unlinked unless it is the device in hand. A web
// device keeps its name and its link.
class DeviceEntry final : public engine::Component {
public:
    // The platform id for which SetDevice hides the edit and delete buttons.
    static constexpr int WEB_PLATFORM = 17;
    static constexpr engine::Color otherDevice{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};
    // Text colour of the row whose token matches this device; other rows use otherDevice.
    static constexpr engine::Color currentDevice{98 / 255.0f, 211 / 255.0f, 255 / 255.0f, 1};

    engine::WeakRef<engine::Text> deviceName;
    // The rename panel, closed again by each SetDevice.
    engine::WeakRef<engine::GameObject> editContainer;
    engine::WeakRef<engine::InputField> newName;
    engine::WeakRef<engine::Text> description;
    engine::WeakRef<engine::GameObject> buttonDelete;
    engine::WeakRef<engine::GameObject> buttonEdit;
    // SetDevice leaves at most one of the six icons active.
    engine::WeakRef<engine::GameObject> editorIcon;
    engine::WeakRef<engine::GameObject> androidIcon;
    engine::WeakRef<engine::GameObject> iosIcon;
    engine::WeakRef<engine::GameObject> winIcon;
    engine::WeakRef<engine::GameObject> macIcon;
    engine::WeakRef<engine::GameObject> webglIcon;

    void SetDevice(DeviceManager& manager, const core::actions::GetDevices::UserDevice& device);
    void OnEditClick();
    void OnCancelClick();
    void OnSubmitClick();
    void OnDeleteClick();

    const core::actions::GetDevices::UserDevice& Device() const { return _device; }

private:
    engine::WeakRef<DeviceManager> _deviceManager;
    // The device as last set; cancelling a rename restores the name from here.
    core::actions::GetDevices::UserDevice _device;
};

} // namespace vorlApp::store
