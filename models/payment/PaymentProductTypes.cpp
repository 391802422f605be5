/*
 * Ties the "$type" names of payment products to their classes, so that a reader can create the
 * right kind behind the common base.
 */
#include "models/payment/PaymentProductTypes.h"

#include "models/payment/PaymentProductCollectionModel.h"
#include "models/payment/PaymentProductWithBagsModel.h"

namespace vorlApp::models::payment {

void RegisterPaymentProductTypes(engine::TypeBinder<PaymentProductModel>& binder)
{
    binder.Add<PaymentProductModel>("paymentProduct");
    binder.Add<PaymentProductCollectionModel>("paymentProductCollection");
    binder.Add<PaymentProductWithBagsModel>("paymentProductWithBags");
}

const engine::TypeBinder<PaymentProductModel>& PaymentProductBinder()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference. It is filled by the same function that other tables use.
    static const engine::TypeBinder<PaymentProductModel> binder = [] {
        engine::TypeBinder<PaymentProductModel> table;
        RegisterPaymentProductTypes(table);
        return table;
    }();
    return binder;
}

} // namespace vorlApp::models::payment
