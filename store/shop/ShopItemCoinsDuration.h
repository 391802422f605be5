#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "ui/payment/IKelmPaymentProductModel.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace vorlApp::store {

// The days badge of a coin collection: its length before it is bought, the days left after (never
// below 0, though a collection that ran out has a negative count).
class ShopItemCoinsDuration final : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> verticalContainer;
    engine::WeakRef<engine::Text> verticalText;
    engine::WeakRef<engine::Text> verticalLabel;
    engine::WeakRef<engine::GameObject> horizontalContainer;
    engine::WeakRef<engine::Text> horizontalText;
    engine::WeakRef<engine::Text> horizontalLabel;

    void SetData(const scene::ui::IKelmPaymentProductModel& product);
};

} // namespace vorlApp::store
