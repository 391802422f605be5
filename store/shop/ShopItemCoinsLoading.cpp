/*
 * Shows a cover and hides it again after TIME seconds of server time, with the registered timer
 * also serving as the record that the cover is running.
 */
#include "store/shop/ShopItemCoinsLoading.h"

#include <chrono>

#include "core/App.h"
#include "core/TimerController.h"
#include "engine/scene/GameObject.h"

namespace vorlApp::store {

void ShopItemCoinsLoading::Show()
{
    _timer.Reset();
    const auto end = App::ServerNow() + std::chrono::duration_cast<engine::TimeSpan>(std::chrono::duration<double>(TIME));
    engine::WeakRef<ShopItemCoinsLoading> self = this;
    _timer = core::TimerController::RegisterTimer(end, [self] {
        if (ShopItemCoinsLoading* cover = self.Get())
            cover->GetGameObject().SetActive(false);
    });
    GetGameObject().SetActive(true);
}

void ShopItemCoinsLoading::HideIfIdle()
{
    // OnDisable drops the timer but leaves the object's own active flag alone, so a cover can come
    // back visible with nothing left to hide it.
    if (!_timer.Registered())
        GetGameObject().SetActive(false);
}

} // namespace vorlApp::store
