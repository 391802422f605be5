#pragma once

#include <cstdint>
#include <optional>

#include "models/payment/PaymentProductModel.h"

namespace vorlApp::models::payment {

// Coins paid over several days ("$type" "paymentProductCollection"): some at purchase, more at
// each collection while the collection runs.
class PaymentProductCollectionModel : public PaymentProductModel {
public:
    // Seconds the collection runs.
    std::int32_t duration = 0;
    // Paid at purchase, and at each collection.
    std::int32_t coinsInstant = 0;
    std::int32_t coinsPerCollect = 0;
    // Purchase time; none = not bought.
    std::optional<engine::DateTime> dtBought;
    // When the next collection is possible.
    std::optional<engine::DateTime> dtNextCollection;

    bool IsBought() const { return dtBought.has_value(); }
    // Bought, and the next collection time has come on the server clock. A bought collection
    // without a next collection time has nothing to collect.
    bool IsCollectible() const;
    // Whole days (truncated toward zero) of `duration` left after the time since the purchase;
    // negative once the collection has run out; 0 when not bought.
    std::int32_t GetDaysLeft() const;
};

void from_json(const engine::Json& json, PaymentProductCollectionModel& product);

} // namespace vorlApp::models::payment
