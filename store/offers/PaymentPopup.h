#pragma once

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/PictureRegistry.h"
#include "ui/payment/APaymentPopup.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::store {

// The overlay's popup that advertises the running payment offer and leads to the coin shop. While
// open it follows the payment model, so it always shows the current offer and closes itself when
// the offer ends.
class PaymentPopup final : public scene::ui::APaymentPopup {
public:
    engine::WeakRef<engine::Text> title;
    engine::WeakRef<engine::Text> text;
    engine::WeakRef<engine::Text> valid;
    engine::WeakRef<engine::Text> percent;
    engine::WeakRef<engine::Image> offerImage;
    models::Picture bgNormal;
    models::Picture bgStarter;

    void Show(const models::Payment::Offer& offer) override;
    void OnCloseClick();
    void OnContentClick();
    const models::Payment::Offer& offer() const { return _offer; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();

    models::Payment::Offer _offer;
    models::ChangeSubscription _paymentChanged;
};

} // namespace vorlApp::store
