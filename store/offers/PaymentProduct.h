#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace vorlApp::store {

// One product entry of the offer page; it has no behaviour of its own.
class PaymentProduct final : public engine::Component {
public:
    engine::WeakRef<engine::Text> valueCoinGain;
    engine::WeakRef<engine::Text> valueCoinInfo;
    engine::WeakRef<engine::Text> valuePrice;
    engine::WeakRef<engine::Text> valueDiscount;
    engine::WeakRef<engine::Text> valueDiscountInfo;
    engine::WeakRef<engine::GameObject> hotView;
    engine::WeakRef<engine::GameObject> discountView;
    engine::WeakRef<engine::GameObject> coinStacks;
    engine::WeakRef<engine::Image> imgCoinStack;
    std::string productID;
};

} // namespace vorlApp::store
