#include "core/actions/RefreshPayment.h"

#include "core/actions/ResultReading.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, RefreshPaymentResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    ReadRecord(json, "offer", result.offer);
}

} // namespace vorlApp::core::actions
