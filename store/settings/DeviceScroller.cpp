/*
 * Feeds the devices to an InfiniteScroll: SetData stores them, OnPostSetupItems reports how many
 * there are, and OnUpdateItem fills a row for an index.
 */
#include "store/settings/DeviceScroller.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "store/settings/DeviceEntry.h"
#include "store/settings/DeviceManager.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::store {

void DeviceScroller::SetData(DeviceManager& manager, std::vector<core::actions::GetDevices::UserDevice> devices)
{
    _deviceManager = &manager;
    _data = std::move(devices);
}

void DeviceScroller::ToFirst()
{
    // The true argument includes inactive objects in the search, so a hidden scroll is found too.
    if (auto* scroll = GetGameObject().GetComponentInChildren<scene::ui::InfiniteScroll>(true))
        scroll->Restart({0, 1});
}

void DeviceScroller::OnPostSetupItems(scene::ui::InfiniteScroll& infiniteScroll)
{
    infiniteScroll.SetSize(_data);
}

void DeviceScroller::OnUpdateItem(int index, engine::RectTransform& row)
{
    DeviceManager* manager = _deviceManager.Get();
    // Rows without a device are hidden: with 3 devices, indexes 0 to 2 are filled and 3 is not.
    if (index < 0 || index >= static_cast<int>(_data.size()) || !manager) {
        row.GetGameObject().SetActive(false);
        return;
    }
    // A reused row may have been hidden for an earlier index.
    row.GetGameObject().SetActive(true);
    if (auto* entry = row.GetGameObject().GetComponent<DeviceEntry>())
        entry->SetDevice(*manager, _data[static_cast<std::size_t>(index)]);
}

} // namespace vorlApp::store
