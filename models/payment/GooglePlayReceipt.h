#pragma once

#include <string>

#include "engine/codec/Json.h"

namespace vorlApp::models::payment {

// The payload of a Google Play purchase receipt, reported with "payGooglePayment". Both members
// are the buyer's proof of purchase: never log them.
class GooglePlayReceipt {
public:
    // The store's purchase data.
    std::string json;
    std::string signature;
};

void from_json(const engine::Json& json, GooglePlayReceipt& receipt);

} // namespace vorlApp::models::payment
