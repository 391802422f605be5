/*
 * Hands this layer's builders and makers to registries that belong to the UI and core layers, so
 * those layers can reach store windows, pages, payment code and ads without including store
 * headers. Everything is filed under the one key "store". Register builds no window itself: the
 * builders are passed as callables that take their parent object as an argument, so the caller of
 * a builder decides where its window or page hangs.
 */
#include "store/StoreRegistration.h"

#include "core/serverEvent/ShowAdEvent.h"
#include "store/AdsHelper.h"
#include "store/FacebookPaymentController.h"
#include "store/StorePaymentController.h"
#include "store/account/AccountDeleted.h"
#include "store/account/AccountDeletedBuilder.h"
#include "store/account/AddCredentials.h"
#include "store/account/AddCredentialsBuilder.h"
#include "store/account/EnterPin.h"
#include "store/account/EnterPinBuilder.h"
#include "store/account/LoginWithCredentials.h"
#include "store/account/LoginWithCredentialsBuilder.h"
#include "store/account/NameOrLogin.h"
#include "store/account/NameOrLoginBuilder.h"
#include "store/offers/PaymentOfferTogglerBuilder.h"
#include "store/settings/SettingsPage.h"
#include "store/settings/SettingsPageBuilder.h"
#include "store/support/SupportPageBuilder.h"
#include "store/support/SupportPageLB.h"
#include "store/support/UpdateWarning.h"
#include "store/support/UpdateWarningBuilder.h"
#include "store/support/UserBlocked.h"
#include "store/support/UserBlockedBuilder.h"
#include "store/offers/PaymentPopup.h"
#include "store/offers/PaymentPopupBuilder.h"
#include "store/offers/PaymentPopupPage.h"
#include "store/offers/PaymentPopupPageBuilder.h"
#include "store/platform/InvitationPopup.h"
#include "store/platform/InvitationPopupBuilder.h"
#include "store/shop/Shop.h"
#include "store/shop/ShopBuilder.h"
#include "ui/hud/HudParts.h"
#include "ui/payment/APaymentPopup.h"
#include "ui/payment/IPaymentController.h"
#include "ui/windows/PageBuilders.h"

namespace vorlApp::store {

void Register()
{
    constexpr const char* STORE = "store";
    core::serverEvent::ShowAdEvent::AdPlayers().Install(STORE, &AdsHelper::PlayRequestedAd);
    // The variant picks the controller: Web gets FacebookPaymentController and any other value
    // falls through to StorePaymentController, so a newly added variant takes the app store path
    // unless it gets its own branch. The explicit return type turns the concrete shared_ptr into
    // one to the interface.
    scene::ui::PaymentControllerRegistry().Install(STORE,
        [](scene::ui::PaymentVariant variant, engine::Component& host) -> std::shared_ptr<scene::ui::IPaymentController> {
            if (variant == scene::ui::PaymentVariant::Web)
                return FacebookPaymentController::Create(host);
            return StorePaymentController::Create(host);
        });
    // The tag must equal the string a window is opened by. LoginWithCredentials, for example,
    // calls ShowFullscreen("enterPin") with a literal, so a change to EnterPin::TAG has to be made
    // there as well.
    auto& fullscreen = scene::ui::FullscreenRegistry();
    fullscreen.Add(STORE, Shop::TAG, [](engine::GameObject& layer) -> scene::ui::FullscreenWindow& { return BuildShop(layer); });
    fullscreen.Add(STORE, InvitationPopup::TAG,
        [](engine::GameObject& layer) -> scene::ui::FullscreenWindow& { return BuildInvitationPopup(layer); });
    fullscreen.Add(STORE, NameOrLogin::TAG, [](engine::GameObject& layer) -> scene::ui::FullscreenWindow& { return BuildNameOrLogin(layer); });
    // This builder already has the signature FullscreenWindow&(GameObject&), so its address is
    // enough; the lambdas around it spell out the conversion to the base window.
    fullscreen.Add(STORE, LoginWithCredentials::TAG, &BuildLoginWithCredentials);
    fullscreen.Add(STORE, EnterPin::TAG, &BuildEnterPin);
    fullscreen.Add(STORE, AddCredentials::TAG, &BuildAddCredentials);
    fullscreen.Add(STORE, AccountDeleted::TAG, &BuildAccountDeleted);
    fullscreen.Add(STORE, UpdateWarning::TAG, [](engine::GameObject& layer) -> scene::ui::FullscreenWindow& { return BuildUpdateWarning(layer); });
    fullscreen.Add(STORE, UserBlocked::TAG, [](engine::GameObject& layer) -> scene::ui::FullscreenWindow& { return BuildUserBlocked(layer); });
    scene::ui::PageRegistry().Add(STORE, SettingsPage::TAG, [](engine::GameObject& content) -> scene::ui::Page& { return BuildSettingsPage(content); });
    scene::ui::PageRegistry().Add(STORE, SupportPageLB::TAG, [](engine::GameObject& content) -> scene::ui::Page& { return BuildSupportPage(content); });
    scene::ui::PageRegistry().Add(STORE, PaymentPopupPage::TAG,
        [](engine::GameObject& content) -> scene::ui::Page& { return BuildPaymentPopupPage(content); });
    // Install takes no tag, so this is the store's one popup maker, while Add files several
    // entries under the same key, told apart by tag.
    scene::ui::PaymentPopupRegistry().Install(STORE,
        [](engine::GameObject& overlay) -> scene::ui::APaymentPopup& { return BuildPaymentPopup(overlay); });
    // The button needs only its place in the HUD, so the display controller stays unnamed and the
    // builder's result is dropped.
    scene::ui::HudPartRegistry().Add(STORE, "PaymentOffer",
        [](engine::GameObject& place, scene::ui::HeadUpDisplayController&) { BuildPaymentOfferToggler(place); });
}

} // namespace vorlApp::store
