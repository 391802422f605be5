#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "ui/payment/IKelmPaymentProductModel.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace vorlApp::store {

// The badge of a coin pack that also grants item bags: how many, with one bag or several drawn.
class ShopItemCoinsBag final : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> bagSingle;
    engine::WeakRef<engine::GameObject> bagMulti;
    engine::WeakRef<engine::Text> valueText;

    void SetData(const scene::ui::IKelmPaymentProductModel& product);
};

} // namespace vorlApp::store
