#pragma once

namespace vorlApp::store {

// What the store layer offers the layers below it: the player of the ads the server asks for
// (ShowAdEvent::AdPlayers), the maker of the payment controller, the shop window "shop", the
// invitation popup "invitation", the offer page "paymentOffer", the offer popup and the HUD's
// offer button ("PaymentOffer"). The executable calls it once at start.
void Register();

} // namespace vorlApp::store
