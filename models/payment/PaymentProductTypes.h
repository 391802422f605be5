#pragma once

#include "engine/codec/TypeBinder.h"
#include "models/payment/PaymentProductModel.h"

namespace vorlApp::models::payment {

// Adds the product classes under their "$type" names: "paymentProduct", "paymentProductCollection"
// and "paymentProductWithBags". The default name table of the requests calls this once.
void RegisterPaymentProductTypes(engine::TypeBinder<PaymentProductModel>& binder);

// The table the payment model reads its products with: exactly the names above.
const engine::TypeBinder<PaymentProductModel>& PaymentProductBinder();

} // namespace vorlApp::models::payment
