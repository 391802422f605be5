#pragma once

#include <functional>

#include "engine/registry/Registry.h"
#include "engine/scene/Component.h"
#include "models/Payment.h"

namespace engine {
class GameObject;
}

namespace scene::ui {

// The overlay's popup that advertises the running payment offer; the store layer builds it.
class APaymentPopup : public engine::Component {
public:
    // Shows the offer; an empty one hides the popup.
    virtual void Show(const vorlApp::models::Payment::Offer& offer) = 0;
};

// Builds the popup, hidden, into the overlay.
using PaymentPopupBuilder = std::function<APaymentPopup&(engine::GameObject& overlay)>;

// The one builder of the offer popup, which the store layer installs.
engine::Registry<PaymentPopupBuilder>& PaymentPopupRegistry();

} // namespace scene::ui
