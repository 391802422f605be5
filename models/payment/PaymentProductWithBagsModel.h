#pragma once

#include <cstdint>
#include <vector>

#include "models/payment/PaymentBagProductModel.h"
#include "models/payment/PaymentProductModel.h"

namespace vorlApp::models::payment {

// A coin pack that also grants item bags ("$type" "paymentProductWithBags").
class PaymentProductWithBagsModel : public PaymentProductModel {
public:
    std::int32_t bagNum = 0;
    // The content of one bag.
    std::vector<PaymentBagProductModel> products;
};

void from_json(const engine::Json& json, PaymentProductWithBagsModel& product);

} // namespace vorlApp::models::payment
