#pragma once

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/codec/Json.h"
#include "models/Payment.h"

namespace vorlApp::core::actions {

struct RefreshPaymentResult : DefaultResult {
    // The payment offer running now; empty (percent 0) when there is none.
    models::Payment::Offer offer;
};

void from_json(const engine::Json& json, RefreshPaymentResult& result);

// "refreshPayment", no fields: the current payment offer.
class RefreshPayment final : public AbstractUpdate<RefreshPaymentResult> {
public:
    using Result = RefreshPaymentResult;

    RefreshPayment() : AbstractUpdate<RefreshPaymentResult>("refreshPayment") {}
};

} // namespace vorlApp::core::actions
