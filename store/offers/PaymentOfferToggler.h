#pragma once

#include "core/TimerHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/Payment.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace vorlApp::store {

// The HUD's offer button with the time the running payment offer has left; shown exactly while
// the last payment model holds an offer. Its click opens the overlay's offer popup.
class PaymentOfferToggler final : public engine::Component {
public:
    engine::WeakRef<engine::GameObject> offerButton;
    engine::WeakRef<engine::Text> offerCountdown;

    void Refresh(const models::Payment::Offer& offer);
    void OnOfferButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    core::TimerHandle _timer;
    models::ChangeSubscription _paymentChanged;
};

} // namespace vorlApp::store
