/*
 * Checks how the offer in the payment model appears to the player: a button with a countdown on
 * the head-up display, a popup behind it, and the coin page of the shop behind the popup. The
 * tests change the model with ApplyPayment, or use the offer it starts with, and read the widgets
 * afterwards.
 */
#include "ShopFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/offers/PaymentOfferToggler.h"
#include "store/offers/PaymentOfferTogglerBuilder.h"
#include "store/offers/PaymentPopup.h"
#include "core/App.h"
#include "core/Utilities.h"
#include "ui/HeadUpDisplayController.h"

namespace {

using vorlApp::store::PaymentOfferToggler;
using vorlApp::store::PaymentPopup;
using storetest::Models;

class PaymentOffersTest : public storetest::ShopTest {
protected:
    PaymentOfferToggler& Toggler()
    {
        return *scene::ui::UiController::headUpDisplay()->GetGameObject().GetComponentInChildren<PaymentOfferToggler>(true);
    }
    // A cast to a reference throws if the overlay holds another kind of popup, so a test cannot go
    // on with the wrong object.
    PaymentPopup& Popup() { return dynamic_cast<PaymentPopup&>(*Overlay().paymentPopup.Get()); }
    bool PopupShown() { return Popup().GetGameObject().ActiveSelf(); }
    bool ButtonShown() { return Toggler().offerButton->ActiveSelf(); }
};

TEST_F(PaymentOffersTest, TheStarterOfferShowsOnTheHudAndItsPopupLeadsToTheCoinShop)
{
    ASSERT_TRUE(ButtonShown());
    // The expected text is computed from the offer's end and the server clock, because a fixed
    // text would depend on when the test runs.
    EXPECT_EQ(Toggler().offerCountdown->GetText(),
              vorlApp::core::Utilities::FormatTime(Models::payment()->offer.dtEnd - vorlApp::App::ServerNow()));
    Toggler().OnOfferButtonClick();
    ASSERT_TRUE(PopupShown());
    // The starter offer has its own label and background. Other types show the percentage instead,
    // as the next test checks with "+50%".
    EXPECT_EQ(Popup().percent->GetText(), "Special!");
    EXPECT_EQ(Popup().offerImage->GetSprite(), Popup().bgStarter);
    EXPECT_EQ(Popup().title->GetText(), "Starter offer: 50% more coins!");
    EXPECT_EQ(Popup().text->GetText(), "Only for new bosses: every coin pack brings 50% extra coins.\nUp to 200 extra coins per purchase.");
    Popup().OnContentClick();
    Frames(1);
    EXPECT_FALSE(PopupShown());
    ASSERT_TRUE(Overlay().shop);
    EXPECT_EQ(dynamic_cast<vorlApp::store::Shop&>(*Overlay().shop.Get()).activePage(), "shop_coins");
}

TEST_F(PaymentOffersTest, AnyOtherOfferShowsItsPercentage)
{
    ApplyPayment([](engine::Json& payment) { payment["offer"]["type"] = "weekend"; });
    Popup().Show(Models::payment()->offer);
    EXPECT_EQ(Popup().percent->GetText(), "+50%");
    EXPECT_EQ(Popup().offerImage->GetSprite(), Popup().bgNormal);
    EXPECT_EQ(Popup().title->GetText(), "Weekend deal: 50% more coins!");
}

TEST_F(PaymentOffersTest, AnOfferOfZeroPercentHidesTheButtonAndClosesThePopup)
{
    // The popup is opened first; otherwise finding it closed at the end would prove nothing.
    Toggler().OnOfferButtonClick();
    ASSERT_TRUE(PopupShown());
    // The offer still exists and even has a new ID, but zero percent means there is nothing to
    // show.
    ApplyPayment([](engine::Json& payment) { payment["offer"]["percent"] = 0; payment["offer"]["offerID"] = 9; });
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(PopupShown());
}

} // namespace
