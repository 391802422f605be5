#pragma once

#include <string>
#include <string_view>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"

namespace vorlApp::models::constants {

// The price list of one store product (list "paymentItems").
struct PaymentItem {
    std::string productID;
    // Currency code -> price text as shown.
    engine::OrderedMap<std::string, std::string> prices;

    // The price text for the currency, or the one for "USD" when the list lacks it.
    const std::string& GetPriceByCurrency(std::string_view currency) const;
};

void from_json(const engine::Json& json, PaymentItem& item);
// from_json straight from the text (engine/codec/JsonFromTokens.h).
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, PaymentItem& item);
void to_json(engine::Json& json, const PaymentItem& item);

} // namespace vorlApp::models::constants
