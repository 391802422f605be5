#pragma once

#include <string>

#include "engine/codec/Json.h"

namespace vorlApp::models::payment {

// The payload of an Amazon Appstore purchase receipt; userId and receiptId are reported with
// "payAmazonPayment". The receipt id is the buyer's proof of purchase: never log it.
class AmazonReceipt {
public:
    // Carried, not used.
    bool isSandbox = false;
    std::string userId;
    std::string receiptId;
};

void from_json(const engine::Json& json, AmazonReceipt& receipt);

} // namespace vorlApp::models::payment
