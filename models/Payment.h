#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/platform/Time.h"
#include "models/ChangeEventSource.h"
#include "models/payment/PaymentProductModel.h"

namespace vorlApp::models {

// What the shop sells and the running discount offer (member "payment"). It arrives only with the
// models push, never in an answer. Products are of three kinds told apart by "$type"
// (models/payment).
class Payment : public ChangeEventSource<Payment> {
public:
    struct Offer {
        // The end of an offer that sets none: the last microsecond of the year 9999.
        static constexpr engine::DateTime NO_END = std::chrono::sys_days{std::chrono::year{9999} / 12 / 31}
            + std::chrono::hours(24) - std::chrono::microseconds(1);

        std::int32_t offerID = 0;
        // The kind of offer ("starter" for the starter offer).
        std::string type;
        engine::DateTime dtEnd = NO_END;
        // Extra coins in percent; 0 means there is no offer.
        std::int32_t percent = 0;
        // Upper bound of the extra coins.
        std::int32_t maxBonus = 0;

        bool IsEmpty() const { return percent == 0; }
    };

    // Never absent: a snapshot without "offer" holds an empty one.
    Offer offer;
    std::vector<std::shared_ptr<const payment::PaymentProductModel>> products;

    Models::Types type() const override { return Models::Types::payment; }

    bool HasActiveOffer() const { return !offer.IsEmpty(); }
};

void from_json(const engine::Json& json, Payment::Offer& offer);
// Lenient like every snapshot: a missing "version" leaves -1; a value that is no object, or a
// broken "version", gives version -1, which the hub ignores. Products are read through the
// product name table, and a product the table cannot read (no "$type", an unknown one, no object)
// makes the whole snapshot unreadable: engine::CodecError.
void from_json(const engine::Json& json, Payment& model);

} // namespace vorlApp::models
