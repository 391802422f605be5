#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::store {

class PaymentPopupPage;

// The window page "paymentOffer", hidden: the player's details and the product entries' list.
PaymentPopupPage& BuildPaymentPopupPage(engine::GameObject& content);

} // namespace vorlApp::store
