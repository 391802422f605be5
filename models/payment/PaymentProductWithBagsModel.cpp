/*
 * Reads a coin pack with bags from JSON, the common product members first.
 */
#include "models/payment/PaymentProductWithBagsModel.h"

#include "engine/codec/JsonReader.h"

namespace vorlApp::models::payment {

void from_json(const engine::Json& json, PaymentProductWithBagsModel& product)
{
    // Without the cast this call would choose this same overload and never end.
    from_json(json, static_cast<PaymentProductModel&>(product));
    engine::ReadMember(json, "bagNum", product.bagNum);
    engine::ReadMember(json, "products", product.products);
}

} // namespace vorlApp::models::payment
