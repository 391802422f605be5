#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::store {

class PaymentPopup;

// The offer popup, hidden, over the overlay: a dimmed screen, the offer's picture, its texts and
// the close button.
PaymentPopup& BuildPaymentPopup(engine::GameObject& overlay);

} // namespace vorlApp::store
