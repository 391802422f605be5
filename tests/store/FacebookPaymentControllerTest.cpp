/*
 * Checks the controller that sells coin products through Facebook. It looks up the player's
 * currency with a graph call, lists the products of the payment model with prices in that currency
 * and, on a purchase, hands Facebook the URL of a product page. The fake service finishes its
 * initialisation and the lookup when the test says so, so the order is: install the fake, start
 * the helper, create the controller, answer the lookup, then list or buy.
 */
#include "StoreFixture.h"

#include "core/FacebookHelper.h"
#include "engine/services/FakeFacebookService.h"
#include "store/FacebookPaymentController.h"

namespace {

using vorlApp::store::FacebookPaymentController;
using Products = scene::ui::IPaymentController::Products;
using storetest::Models;

class FacebookPaymentControllerTest : public storetest::StoreTest {
protected:
    FacebookPaymentControllerTest()
    {
        // The fake must be in place, logged in and holding a token before the helper starts,
        // because the helper works with the service installed at that time. The replaced service
        // is kept so that the destructor can put it back.
        _previous = engine::FacebookServices::SetInstance(facebook);
        facebook->loggedIn = true;
        facebook->token = engine::IFacebookService::AccessToken{"fb-token", engine::FromUnixMilliseconds(4'100'000'000'000), {"email"}};
        // The application started the helper with the desktop client; this one starts it anew.
        vorlApp::core::FacebookHelper::ResetForTests();
        vorlApp::core::FacebookHelper::Init();
        facebook->CompleteInit(true);
    }
    ~FacebookPaymentControllerTest() override { engine::FacebookServices::SetInstance(_previous); }

    // A controller whose currency lookup answers with `graph`.
    std::shared_ptr<FacebookPaymentController> WithCurrency(const std::string& graph)
    {
        // The first frame lets the controller send its lookup, which must be the one graph call so
        // far. The second delivers the answer.
        auto controller = FacebookPaymentController::Create(host);
        Frames(1);
        EXPECT_EQ(facebook->graphCalls.size(), 1u) << "the currency lookup";
        facebook->CompleteGraph({graph, ""});
        Frames(1);
        return controller;
    }
    // An empty result means that the list was not delivered within one frame, which the tests can
    // tell apart from a list without products.
    std::optional<Products> Listed(FacebookPaymentController& controller)
    {
        std::optional<Products> listed;
        controller.GetProducts().Done([&listed](const Products& products) { listed = products; });
        Frames(1);
        return listed;
    }
    // Lists the products anew, buys the one at the given index and returns the URL of the latest
    // payment. An index past the end throws from at().
    std::string UrlOf(FacebookPaymentController& controller, std::size_t product)
    {
        auto listed = Listed(controller);
        controller.PurchaseProduct(listed->at(product));
        return facebook->payments.back().productUrl;
    }

    std::shared_ptr<engine::FakeFacebookService> facebook = std::make_shared<engine::FakeFacebookService>();

private:
    std::shared_ptr<engine::IFacebookService> _previous;
};

TEST_F(FacebookPaymentControllerTest, ProductsArePricedInThePlayersCurrencyAndBoughtThroughTheProductPage)
{
    // Appends a copy of the first product under an ID that has no price. It goes to the end so
    // that indexes 0 and 2 below still mean the same products.
    ApplyPayment([](engine::Json& payment) {
        payment["products"].push_back(payment["products"][0]);
        payment["products"].back()["productID"] = "coins.unlisted";
    });
    auto controller = WithCurrency(R"({"payment_mobile_pricepoints":{"user_currency":"EUR"}})");
    auto listed = Listed(*controller);
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 3u) << "a product without a price list entry is not offered";
    EXPECT_EQ((*listed)[0]->GetLocalizedPrice(), "1,99 €");
    EXPECT_EQ((*listed)[2]->GetLocalizedPrice(), "$9.99") << "no EUR price: the USD one";
    controller->PurchaseProduct((*listed)[0]);
    ASSERT_EQ(facebook->payments.size(), 1u);
    EXPECT_EQ(facebook->payments[0].productUrl,
        "http://127.0.0.1:3000/payment/fbProductApp.php?gameID=7&userID=1001&offerID=12&currency=EUR&product=coins.small");
    EXPECT_EQ(facebook->payments[0].action, "purchaseitem");
    EXPECT_EQ(facebook->payments[0].quantity, 1);
    // With zero percent the offer no longer counts, so the URL carries offer 0 instead of 12. The
    // controller is the same one, which shows that it follows the changed model.
    ApplyPayment([](engine::Json& payment) { payment["offer"]["percent"] = 0; });
    EXPECT_NE(UrlOf(*controller, 0).find("&offerID=0&"), std::string::npos);
}

TEST_F(FacebookPaymentControllerTest, EveryQueryValueIsEscaped)
{
    ApplyPayment([](engine::Json& payment) { payment["products"][0]["productID"] = "coins.small"; });
    // The currency contains characters with a meaning in a query. "&" becomes %26, "=" becomes
    // %3D, the space %20, and the euro sign its three UTF-8 bytes %E2%82%AC. An unescaped "&"
    // would cut the value short and start another parameter.
    auto controller = WithCurrency(R"({"payment_mobile_pricepoints":{"user_currency":"E&R=1 €"}})");
    const std::string url = UrlOf(*controller, 0);
    EXPECT_NE(url.find("&currency=E%26R%3D1%20%E2%82%AC&product=coins.small"), std::string::npos) << url;
}

TEST_F(FacebookPaymentControllerTest, WithoutFacebooksCurrencyThePricesFollowThePlayersModel)
{
    // The lookup succeeds but names no currency. The one from the player's model then has to serve
    // both the shown price and the URL.
    auto controller = WithCurrency(R"({"payment_mobile_pricepoints":{}})");
    auto listed = Listed(*controller);
    ASSERT_TRUE(listed) << "the list is ready as soon as it exists";
    EXPECT_EQ((*listed)[0]->GetLocalizedPrice(), "1,99 €") << "the fixture's player pays in EUR";
    EXPECT_NE(UrlOf(*controller, 0).find("&currency=EUR&"), std::string::npos);
}

} // namespace
