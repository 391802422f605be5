/*
 * Decodes the "refreshPayment" answer: shared result members first, then the offer.
 */
#include "core/actions/RefreshPayment.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, RefreshPaymentResult& result)
{
    // Must exist before ReadMember runs, because it counts only later misreads.
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "offer", result.offer);
    LogLeftOutValues("refreshPayment", issues);
}

} // namespace vorlApp::core::actions
