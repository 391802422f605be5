#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace vorlApp::store {

class DeviceScroller;

// The settings' panel of the devices signed into the account: loaded afresh whenever it shows,
// listing each device with its name, model and platform; the device in hand is marked.
class DeviceManager final : public engine::Component {
public:
    engine::WeakRef<DeviceScroller> deviceScroller;

    // Loads the list again and shows it once it has come.
    void Refresh();
    // The panel's toggle: shows a hidden panel, hides a shown one.
    void OnToggleClick();

protected:
    void OnEnable() override;
};

} // namespace vorlApp::store
