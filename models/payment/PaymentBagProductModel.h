#pragma once

#include <cstdint>
#include <string>

#include "engine/codec/Json.h"

namespace vorlApp::models::payment {

// One kind of item in a bag that a coin pack grants (no "$type").
class PaymentBagProductModel {
public:
    std::int32_t amount = 0;
    // "booster", "durationItem" or "premiumItem".
    std::string clazz;
    // The item type within that class.
    std::string type;

    // "{amount} x {class text}: {item text}"; both texts empty for another class.
    std::string ToLocalizedString() const;
};

void from_json(const engine::Json& json, PaymentBagProductModel& product);

} // namespace vorlApp::models::payment
