#pragma once

#include "core/TimerHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "store/shop/ShopColors.h"
#include "ui/payment/IKelmPaymentProductModel.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::store {

// The ribbon of a coin tile: best price, hot, famous, an active collection, or the time until the
// product expires, counted down. A product labelled to expire without an expiry shows the ribbon
// without a countdown.
class ShopItemCoinsLabel final : public engine::Component {
public:
    static constexpr engine::Color HIGHLIGHT_BLUE = Rgba(47, 125, 202);
    static constexpr engine::Color HIGHLIGHT_RED = Rgba(220, 0, 0);
    static constexpr engine::Color HIGHLIGHT_GOLD = Rgba(222, 136, 0);

    engine::WeakRef<engine::Image> background;
    engine::WeakRef<engine::Text> text;

    void SetData(const scene::ui::IKelmPaymentProductModel& product);

protected:
    void OnDisable() override { _timer.Reset(); }

private:
    core::TimerHandle _timer;
};

} // namespace vorlApp::store
