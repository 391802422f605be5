#pragma once

#include "core/TimerHandle.h"
#include "engine/scene/Component.h"

namespace vorlApp::store {

// The busy cover of a coin tile for the first seconds of a purchase; showing it again starts its
// time anew.
class ShopItemCoinsLoading final : public engine::Component {
public:
    static constexpr double TIME = 3.0;

    void Show();
    // A cover whose time ran out while it was switched off (the shop closed) goes.
    void HideIfIdle();
    bool IsShowing() const { return _timer.Registered(); }

protected:
    void OnDisable() override { _timer.Reset(); }

private:
    core::TimerHandle _timer;
};

} // namespace vorlApp::store
