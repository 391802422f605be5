#include "ui/payment/APaymentPopup.h"
#include "ui/payment/IPaymentController.h"

namespace scene::ui {

engine::Registry<PaymentControllerFactory>& PaymentControllerRegistry()
{
    static engine::Registry<PaymentControllerFactory> registry{"payment controller"};
    return registry;
}

engine::Registry<PaymentPopupBuilder>& PaymentPopupRegistry()
{
    static engine::Registry<PaymentPopupBuilder> registry{"payment offer popup"};
    return registry;
}

} // namespace scene::ui
