#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "ui/payment/IKelmPaymentProductModel.h"

namespace engine {
class Text;
}

namespace vorlApp::store {

// The bonus badge of a coin tile, shown from 5 percent on.
class ShopItemCoinsBonus final : public engine::Component {
public:
    static constexpr int BONUS_DISPLAY_PERCENT = 4;

    engine::WeakRef<engine::Text> bonusText;

    void SetData(const scene::ui::IKelmPaymentProductModel& product);
};

} // namespace vorlApp::store
