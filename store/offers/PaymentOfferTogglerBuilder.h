#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::store {

class PaymentOfferToggler;

// The offer button with its countdown, under the coins, into the HUD's place "PaymentOffer".
PaymentOfferToggler& BuildPaymentOfferToggler(engine::GameObject& place);

} // namespace vorlApp::store
