#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/codec/Json.h"
#include "engine/platform/Time.h"
#include "models/payment/PaymentLabelType.h"

namespace vorlApp::models::payment {

// A pack of coins on sale ("$type" "paymentProduct"), and the base of the other product kinds.
class PaymentProductModel {
public:
    virtual ~PaymentProductModel() = default;

    // The product's id in the app stores.
    std::string productID;
    // Id of the item's picture.
    std::string iconID;
    std::int32_t coins = 0;
    // Extra coins.
    std::int32_t bonus = 0;
    PaymentLabelType label = PaymentLabelType::None;
    // End of sale.
    std::optional<engine::DateTime> dtExpire;
};

// A label outside the known ones reads as None.
void from_json(const engine::Json& json, PaymentProductModel& product);

} // namespace vorlApp::models::payment
