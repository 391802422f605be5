/*
 * Plays purchases through DesktopStoreService and checks what a listener receives, what is signed
 * and what survives a restart. Script turns JSON into the store's part of the services script,
 * Products gives the catalogue, and Listener records each callback. Initialize hands the listener
 * a controller, and purchases are started and confirmed through that. Each purchase takes the next
 * outcome from the script, so the order of the calls decides what happens. A delivered purchase
 * stays pending, kept in the data directory, until it is confirmed.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codec/Base64.h"
#include "engine/codec/Json.h"
#include "engine/platform/Files.h"
#include "engine/services/DesktopServicesScript.h"
#include "engine/services/DesktopStoreService.h"
#include "support/CapturedLog.h"
#include "support/TempDir.h"

namespace {

using engine::DesktopStoreService;
using engine::IStoreService;
using engine::Json;

// A listener that keeps what the store hands it and answers pending.
class Listener final : public IStoreService::IStoreListener {
public:
    // Replaces the controller of an earlier store, so a listener used with two stores talks to the
    // one initialized last.
    void OnInitialized(std::shared_ptr<IStoreService::IStoreController> c) override { controller = std::move(c); }
    void OnInitializeFailed(IStoreService::InitializationFailureReason reason) override { failures.push_back(reason); }
    IStoreService::ProcessingResult ProcessPurchase(const IStoreService::Product& purchased) override
    {
        // Keeps a copy of the product, so that its receipt can still be compared after the store
        // is gone.
        delivered.push_back(purchased);
        // Pending tells the store that the goods are not handed out yet. The purchase must then be
        // confirmed separately, which the restart test relies on.
        return IStoreService::ProcessingResult::Pending;
    }
    void OnPurchaseFailed(const IStoreService::Product&, IStoreService::PurchaseFailureReason reason) override { failed.push_back(reason); }

    std::shared_ptr<IStoreService::IStoreController> controller;
    std::vector<IStoreService::InitializationFailureReason> failures;
    std::vector<IStoreService::Product> delivered;
    std::vector<IStoreService::PurchaseFailureReason> failed;
};

// One product with an id of its own for each store. The receipt carries the store's id, not
// "coins.small".
std::vector<IStoreService::ProductDefinition> Products()
{
    return {{"coins.small", IStoreService::ProductType::Consumable,
             {{"GooglePlay", "com.kelm.brask.coins.small"}, {"AmazonApps", "com.kelm.brask.coins.small"}}}};
}

DesktopStoreService::Script Script(const std::string& text)
{
    std::vector<std::string> warnings;
    DesktopStoreService::Script script = engine::DesktopServicesScript::Parse(*engine::ParseJson(text), warnings).store;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    return script;
}

TEST(DesktopStoreServiceTest, APurchaseIsKeptUntilItsConfirmationAndComesBackAfterARestart)
{
    testing_support::CapturedLog log;
    testing_support::TempDir data;
    // Three outcomes for the three purchases below: the first is cancelled and the next two go
    // through.
    const auto script = Script(R"({"store": {"name": "GooglePlay", "signingKey": "k", "prices": {"coins.small": "1,99 €"},
                                             "purchases": ["cancelled", "complete", "complete"]}})");
    auto listener = std::make_shared<Listener>();
    {
        DesktopStoreService store(script, data.Path());
        store.Initialize(Products(), listener);
        ASSERT_TRUE(listener->controller);
        EXPECT_EQ(listener->controller->Products().at(0).localizedPriceString, "1,99 €");
        listener->controller->InitiatePurchase("coins.small", R"({"paymentOfferID":0})");
        EXPECT_EQ(listener->failed, (std::vector{IStoreService::PurchaseFailureReason::UserCancelled}));
        listener->controller->InitiatePurchase("coins.small", "p1");
        listener->controller->InitiatePurchase("coins.small", "p2");
        // Only two of the three attempts arrive, and the checks below index into both, so a
        // shortfall must stop the test.
        ASSERT_EQ(listener->delivered.size(), 2u);
        // The receipt is JSON holding JSON as text: the Payload member is parsed again, and its
        // "json" member once more.
        const Json receipt = *engine::ParseJson(*listener->delivered[0].receipt);
        EXPECT_EQ(receipt.at("Store"), "GooglePlay");
        EXPECT_EQ(receipt.at("TransactionID"), listener->delivered[0].transactionID);
        const Json payload = *engine::ParseJson(receipt.at("Payload").get<std::string>());
        const std::string purchaseData = payload.at("json");
        // The signature covers the exact characters of the purchase data, so it is computed from
        // the text as received. Parsing and writing it out again could change the spacing or
        // order.
        EXPECT_EQ(payload.at("signature"), DesktopStoreService::Sign("k", purchaseData));
        EXPECT_EQ(engine::ParseJson(purchaseData)->at("productId"), "com.kelm.brask.coins.small");
        EXPECT_EQ(engine::ParseJson(purchaseData)->at("developerPayload"), "p1");
        // The second purchase is confirmed, the first is not.
        listener->controller->ConfirmPendingPurchase(listener->delivered[1]);
    }
    // Receipts must not reach the log. These two member names would appear in it if one were
    // written out whole.
    EXPECT_FALSE(log.Contains("developerPayload"));
    EXPECT_FALSE(log.Contains("\"Payload\""));
    const std::string first = listener->delivered[0].transactionID;
    auto restarted = std::make_shared<Listener>();
    // The first store was destroyed with its block, so this one can know of the purchase only
    // through the shared data directory.
    DesktopStoreService store(script, data.Path());
    store.Initialize(Products(), restarted);
    ASSERT_EQ(restarted->delivered.size(), 1u) << "only the unconfirmed purchase";
    EXPECT_EQ(restarted->delivered[0].transactionID, first);
    // The redelivered receipt must match the first to the character, so that its signature still
    // holds.
    EXPECT_EQ(restarted->delivered[0].receipt, listener->delivered[0].receipt);
    restarted->controller->ConfirmPendingPurchase(restarted->delivered[0]);
    // Confirming the last purchase leaves an empty list in the file and does not remove it.
    EXPECT_EQ(*engine::ReadFile(data.Path() / DesktopStoreService::PENDING_FILE), "[]");
}

TEST(DesktopStoreServiceTest, TheScriptPlaysFailuresAndReceiptsTheClientCannotRead)
{
    auto listener = std::make_shared<Listener>();
    DesktopStoreService failing(Script(R"({"store": {"failure": "NoProductsAvailable"}})"), {});
    failing.Initialize(Products(), listener);
    EXPECT_EQ(listener->failures, (std::vector{IStoreService::InitializationFailureReason::NoProductsAvailable}));

    // The same listener goes on to this store, and its failed initialization stays in a list of
    // its own.
    DesktopStoreService amazon(Script(R"({"store": {"name": "AmazonApps", "purchases": ["noReceipt", "nonJsonReceipt", "declined", "complete"]}})"), {});
    amazon.Initialize(Products(), listener);
    // The four calls use up the four outcomes. The third is declined, so three products arrive,
    // and delivered[2] belongs to the fourth call.
    for (int i = 0; i < 4; ++i)
        listener->controller->InitiatePurchase("coins.small", "p");
    ASSERT_EQ(listener->delivered.size(), 3u);
    EXPECT_FALSE(listener->delivered[0].hasReceipt());
    // This receipt is present but is not JSON, which differs from the first one, where there is no
    // receipt at all.
    EXPECT_FALSE(engine::ParseJson(*listener->delivered[1].receipt));
    EXPECT_EQ(listener->failed.back(), IStoreService::PurchaseFailureReason::PaymentDeclined);
    // For this store the payload holds the user and receipt ids directly, with no further layer of
    // JSON text as for GooglePlay.
    const Json payload = *engine::ParseJson(engine::ParseJson(*listener->delivered[2].receipt)->at("Payload").get<std::string>());
    EXPECT_EQ(payload.at("userId"), "desktop-amazon-user");
    EXPECT_TRUE(payload.at("receiptId").is_string());

    std::vector<std::string> warnings;
    engine::DesktopServicesScript::Parse(*engine::ParseJson(R"({"store": {"name": "Steam", "purchases": ["maybe", {"deferred": "x"}]}})"), warnings);
    // One warning for each fault: the store name, the outcome "maybe", and "deferred" given as
    // text.
    EXPECT_EQ(warnings.size(), 3u);
}

} // namespace
