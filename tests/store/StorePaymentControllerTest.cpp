/*
 * Checks the payment controller between the fake app store and the game server: registering
 * products, joining the two product lists, buying, and reporting receipts. The controller starts
 * the store's initialisation from the price list when it is created, and lists and purchases wait
 * until the test completes or fails it. A delivered receipt becomes a server request, and only a
 * good answer to that request confirms the transaction to the store. Frames must run between these
 * steps for waiting work to move on.
 */
#include "StoreFixture.h"

#include "core/App.h"
#include "store/StorePaymentController.h"

#include <filesystem>

namespace {

using vorlApp::store::StorePaymentController;
using storetest::Models;
using storetest::ReadFixture;
using Products = scene::ui::IPaymentController::Products;
using engine::IStoreService;

class StorePaymentControllerTest : public storetest::StoreTest {
protected:
    // A controller on an initialised store of that name.
    std::shared_ptr<StorePaymentController> Ready(std::string_view storeName = IStoreService::GOOGLE_PLAY)
    {
        // The controller comes first because creating it starts the initialisation that
        // CompleteInit then finishes.
        auto controller = StorePaymentController::Create(host);
        store->CompleteInit(std::string(storeName));
        return controller;
    }
    // An empty optional means that no list arrived within one frame, which is different from a
    // list without products.
    std::optional<Products> Listed(StorePaymentController& controller)
    {
        std::optional<Products> listed;
        controller.GetProducts().Done([&listed](const Products& products) { listed = products; });
        Frames(1);
        return listed;
    }
    static std::vector<std::string> Ids(const Products& products)
    {
        std::vector<std::string> ids;
        for (const auto& product : products)
            ids.push_back(product->GetProductID());
        return ids;
    }
};

TEST_F(StorePaymentControllerTest, EachPriceListEntryIsRegisteredWithTheIdsOfTheFourStores)
{
    // The first two keys differ only in case, and the lower-case one gets its own ids with a
    // suffix on two stores. The lookup must therefore respect case. The Mac store has its own
    // prefix for both.
    auto definitions = StorePaymentController::ProductDefinitions({{"starter", {}}, {"Starter", {}}, {"coins.small", {}}});
    ASSERT_EQ(definitions.size(), 3u);
    using Ids = std::map<std::string, std::string, std::less<>>;
    EXPECT_EQ(definitions[0].storeSpecificIds, (Ids{{"AmazonApps", "com.kelm.brask.starterAmazon"},
        {"AppleAppStore", "com.kelm.brask.starterIOS"}, {"GooglePlay", "com.kelm.brask.starter"}, {"MacAppStore", "com.kelm.braskMac.starter"}}));
    EXPECT_EQ(definitions[1].storeSpecificIds, (Ids{{"AmazonApps", "com.kelm.brask.Starter"}, {"AppleAppStore", "com.kelm.brask.Starter"},
        {"GooglePlay", "com.kelm.brask.Starter"}, {"MacAppStore", "com.kelm.braskMac.Starter"}}));
    for (const auto& definition : definitions)
        EXPECT_EQ(definition.type, IStoreService::ProductType::Consumable);
}

TEST_F(StorePaymentControllerTest, OnlyTheFirstCatalogueInitialisesTheStore)
{
    auto controller = StorePaymentController::Create(host);
    ASSERT_EQ(store->initializations.size(), 1u);
    EXPECT_EQ(store->initializations[0].size(), 3u);
    engine::Json rules = ReadFixture("con");
    // A higher version makes the hub accept the rules as a new catalogue; the controller must
    // still not initialise the store a second time.
    rules["version"] = rules.value("version", 1) + 5;
    Models::Apply({.con = worldtest::Decode<vorlApp::models::Constants>(rules)}, Models::ApplyOrder::Answer);
    EXPECT_EQ(store->initializations.size(), 1u);
}

TEST_F(StorePaymentControllerTest, TheProductsJoinTheStoresWithTheServersInServerOrder)
{
    // The server's order is turned round and a copy of the first product is given an id the price
    // list lacks. The result must be large, collection, small: the server's order, without the
    // fourth entry.
    ApplyPayment([](engine::Json& payment) {
        // A product the price list lacks has no store product and is not shown.
        engine::Json products = engine::Json::array({payment["products"][2], payment["products"][1], payment["products"][0]});
        products.push_back(payment["products"][0]);
        products.back()["productID"] = "coins.unlisted";
        payment["products"] = products;
    });
    auto controller = StorePaymentController::Create(host);
    Products none;
    bool early = false;
    // This callback is registered before the store is ready and has to be kept, then run once the
    // initialisation completes.
    controller->GetProducts().Done([&early](const Products&) { early = true; });
    Frames(2);
    EXPECT_FALSE(early) << "no list before the store is ready";
    // The price text given here is what the fake store reports for its products, so finding it in
    // the list proves that the store's half was joined.
    store->CompleteInit("AmazonApps", "2,99 €");
    Frames(1);
    EXPECT_TRUE(early);
    auto listed = Listed(*controller);
    ASSERT_TRUE(listed);
    EXPECT_EQ(Ids(*listed), (std::vector<std::string>{"coins.large", "coins.collection", "coins.small"}));
    EXPECT_EQ((*listed)[0]->GetStoreProductID(), "coins");
    EXPECT_EQ((*listed)[0]->GetLocalizedPrice(), "2,99 €");
    EXPECT_TRUE((*listed)[0]->IsBagProduct());
    EXPECT_TRUE((*listed)[1]->IsCollectionProduct());
}

TEST_F(StorePaymentControllerTest, APurchaseCarriesTheRunningOfferAndWaitsForTheStore)
{
    auto controller = StorePaymentController::Create(host);
    // The product has no store half, so the id that reaches the store must come from the server's
    // product.
    auto product = std::make_shared<StorePaymentController::StorePaymentProduct>(std::nullopt, Models::payment()->products[0]);
    controller->PurchaseProduct(product);
    Frames(2);
    EXPECT_TRUE(store->purchases.empty()) << "the store is not ready yet";
    // The purchase made earlier was held back, not dropped: it goes out once the store is ready,
    // with no second call.
    store->CompleteInit("GooglePlay");
    Frames(1);
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].productId, "coins.small");
    EXPECT_EQ(store->purchases[0].payload, R"({"paymentOfferID":12,"clickTime":"5/28/2026 8:26:40 PM"})");
    // An offer of zero percent does not count as running, so the next payload carries offer id 0
    // instead of 12.
    ApplyPayment([](engine::Json& payment) { payment["offer"]["percent"] = 0; });
    // With the store ready the purchase goes through at once; no frame is run before the check.
    controller->PurchaseProduct(product);
    ASSERT_EQ(store->purchases.size(), 2u);
    EXPECT_EQ(engine::ParseJson(store->purchases[1].payload)->at("paymentOfferID"), 0);
}

TEST_F(StorePaymentControllerTest, EachStoresReceiptGoesToItsRequestAndTheAnswerConfirmsThatPurchaseOnly)
{
    struct Case {
        std::string_view storeName;
        std::string payload;
        std::string action;
        engine::Json fields;
    };
    // The receipt holds braces and quotes so that any attempt to parse or re-escape it would show.
    // It has to reach the server unchanged, from both Apple stores.
    const std::string apple = "MIIT0gYJKoZIhvcNAQcC{\"not\":\"read\"}";
    const Case cases[] = {
        {IStoreService::GOOGLE_PLAY, GooglePayload("{\"orderId\":\"GPA.1\"}", "c2ln"), "payGooglePayment",
         {{"receiptJsonString", "{\"orderId\":\"GPA.1\"}"}, {"signature", "c2ln"}}},
        {IStoreService::AMAZON_APPS, R"({"isSandbox":true,"userId":"amzn-1","receiptId":"r-1"})", "payAmazonPayment",
         {{"amazonUserID", "amzn-1"}, {"receiptID", "r-1"}}},
        {IStoreService::APPLE_APP_STORE, apple, "payApplePayment", {{"receipt", apple}}},
        {IStoreService::MAC_APP_STORE, apple, "payApplePayment", {{"receipt", apple}}},
    };
    auto controller = Ready();
    int n = 0;
    for (const Case& c : cases) {
        // Each round has its own transaction id, T-1 to T-4, so a confirmation can be matched to
        // the delivery that caused it.
        const std::string tx = "T-" + std::to_string(++n);
        // Pending tells the store to keep the transaction open until it is confirmed, so a
        // purchase is not closed before the server has accepted it.
        EXPECT_EQ(store->Deliver("coins.small", tx, Receipt(c.storeName, c.payload, tx)), IStoreService::ProcessingResult::Pending);
        Frames(1);
        auto sent = TakeRequests();
        ASSERT_EQ(sent.size(), 1u) << c.storeName;
        EXPECT_EQ(sent[0].action, c.action);
        // Only the listed fields are compared; others in the request do not fail the test.
        for (const auto& [field, value] : c.fields.items())
            EXPECT_EQ(sent[0].fields.at(field), value) << c.storeName << " " << field;
        EXPECT_TRUE(store->confirmations.empty()) << "nothing before the server's answer";
        Answer(sent[0].requestID, {{"status", "ok"}});
        Frames(1);
        ASSERT_EQ(store->confirmations.size(), 1u);
        EXPECT_EQ(store->confirmations[0], tx);
        // Emptied so that the next round's check for no early confirmation starts from zero.
        store->confirmations.clear();
    }
}

TEST_F(StorePaymentControllerTest, OnlyTheAcceptedTransactionIsConfirmedAndAFailedAnswerConfirmsNothing)
{
    auto controller = Ready();
    const std::string payload = GooglePayload("{}", "s");
    store->Deliver("coins.small", "GPA.first", Receipt("GooglePlay", payload, "GPA.first"));
    store->Deliver("coins.small", "GPA.second", Receipt("GooglePlay", payload, "GPA.second"));
    Frames(1);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 2u);
    // The second request is answered first. Confirming by order of delivery, or by product id,
    // which both share, would pick the wrong transaction.
    Answer(sent[1].requestID, {{"status", "ok"}});
    Frames(1);
    EXPECT_EQ(store->confirmations, (std::vector<std::string>{"GPA.second"}));
    // The refused transaction stays unconfirmed, so the list still holds just the one entry from
    // before.
    Answer(sent[0].requestID, {{"status", "error"}, {"msg", "refused"}});
    Frames(1);
    EXPECT_EQ(store->confirmations, (std::vector<std::string>{"GPA.second"}));
}

TEST_F(StorePaymentControllerTest, AReceiptThatCannotBeReportedSendsNothingAndStaysPending)
{
    auto controller = Ready();
    // In order: no receipt, one without a store name, an unknown store, text that is not JSON, a
    // Google payload that is not JSON, and an Amazon payload that is valid JSON but an array
    // instead of an object.
    const std::optional<std::string> receipts[] = {
        std::nullopt,
        R"({"TransactionID":"T","Payload":"x"})",
        Receipt("WindowsStore", "x"),
        "not json at all, with a secret-receipt-text",
        Receipt("GooglePlay", "not json either"),
        Receipt("AmazonApps", "[1,2]"),
    };
    for (const auto& receipt : receipts) {
        EXPECT_EQ(store->Deliver("coins.small", "T", receipt), IStoreService::ProcessingResult::Pending);
        Frames(1);
        EXPECT_TRUE(TakeRequests().empty()) << receipt.value_or("(none)");
    }
    // Receipt text must stay out of the log even when parsing fails; the marker in the fourth
    // receipt would give it away.
    EXPECT_FALSE(log.Contains("secret-receipt-text"));
}

TEST_F(StorePaymentControllerTest, AFailedInitialisationListsTheBoughtCollectionsAndReportsTheFolder)
{
    auto controller = StorePaymentController::Create(host);
    // After a failure the list still resolves, but with bought collections only, so that their
    // coins can be collected. Their price is empty because no store supplied one.
    store->FailInit(IStoreService::InitializationFailureReason::AppNotKnown);
    auto listed = Listed(*controller);
    ASSERT_TRUE(listed);
    EXPECT_EQ(Ids(*listed), (std::vector<std::string>{"coins.collection"}));
    EXPECT_EQ((*listed)[0]->GetLocalizedPrice(), "");
    // The failure is reported with the result of a write test in the data folder, which helps to
    // tell a storage problem from a store problem.
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "reportClientError");
    EXPECT_EQ(sent[0].Field("StorePurchasingFailed"), "AppNotKnown");
    EXPECT_EQ(sent[0].Field("ReadWriteAccess"), "true");
    EXPECT_EQ(sent[0].Field("IOException"), "(none)");
    const std::filesystem::path folder = sent[0].Field("PersistentDataPath");
    EXPECT_FALSE(std::filesystem::exists(folder / "readWriteTest")) << "the probe does not stay";
    // The listed product can still be passed to a purchase, but the purchase waits on an
    // initialisation that has failed and does not reach the store.
    controller->PurchaseProduct((*listed)[0]);
    Frames(3);
    EXPECT_TRUE(store->purchases.empty()) << "purchases wait for ever";
}

TEST_F(StorePaymentControllerTest, AFailedPurchaseIsLoggedOnly)
{
    auto controller = Ready();
    // A cancelled purchase has no receipt, so there is nothing to report to the server; the log
    // line names the product and the reason.
    store->FailPurchase("coins.small", IStoreService::PurchaseFailureReason::UserCancelled);
    Frames(1);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_TRUE(log.Contains("couldn't purchase coins.small because of 'UserCancelled'"));
}

} // namespace
