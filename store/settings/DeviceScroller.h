/*
 * Keeps its own list of devices, taken by value, and fills the scroller's rows from it by index.
 */
#pragma once

#include <vector>

#include "core/actions/GetDevices.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "ui/widgets/IInfiniteScrollSetup.h"

namespace vorlApp::store {

class DeviceManager;

// Binds the recycled rows of the devices' list to the devices.
class DeviceScroller final : public engine::Component, public scene::ui::IInfiniteScrollSetup {
public:
    void SetData(DeviceManager& manager, std::vector<core::actions::GetDevices::UserDevice> devices);
    void ToFirst();
    const std::vector<core::actions::GetDevices::UserDevice>& Data() const { return _data; }

    void OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll) override;
    void OnUpdateItem(int index, engine::RectTransform& row) override;

private:
    // Held weakly, as the scroller does not own the manager: a use has to fetch it with Get() and
    // allow for null.
    engine::WeakRef<DeviceManager> _deviceManager;
    std::vector<core::actions::GetDevices::UserDevice> _data;
};

} // namespace vorlApp::store
