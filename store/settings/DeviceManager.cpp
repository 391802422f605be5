/*
 * Loads the account's devices and hands them to the scroller. Showing the panel triggers the load
 * through OnEnable, and the rows call Refresh again after a rename or an unlink.
 */
#include "store/settings/DeviceManager.h"

#include <memory>

#include "core/actions/GetDevices.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "store/settings/DeviceScroller.h"
#include "ui/sound/Sound.h"

namespace vorlApp::store {

void DeviceManager::OnEnable()
{
    Refresh();
}

void DeviceManager::OnToggleClick()
{
    scene::sound::Sound::BUTTON.Play();
    // Switching the object on runs OnEnable, so the toggle needs no load of its own.
    GetGameObject().SetActive(!GetGameObject().ActiveSelf());
}

void DeviceManager::Refresh()
{
    // The old list stays hidden until the new one has arrived.
    if (auto* scroller = deviceScroller.Get())
        scroller->GetGameObject().SetActive(false);
    engine::WeakRef<DeviceManager> self(this);
    std::make_shared<core::actions::GetDevices>()->Run([self](const core::actions::GetDevices::Result& result) {
        DeviceManager* manager = self.Get();
        if (!manager)
            return;
        engine::Log::Info("settings: the account has " + std::to_string(result.devices.size()) + " devices");
        if (auto* scroller = manager->deviceScroller.Get()) {
            // The data goes in before the list is shown, so the rows do not come up with the
            // previous devices; the jump to the start comes last.
            scroller->SetData(*manager, result.devices);
            scroller->GetGameObject().SetActive(true);
            scroller->ToFirst();
        }
    });
}

} // namespace vorlApp::store
