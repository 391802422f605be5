/*
 * Builds the "store" rows of the request table: payments, the refresh of an offer, and shop items.
 * The item rows also list types that the constructor must refuse, which Refuses turns into a
 * message and a call. The macro at the end enters StoreSamples under its domain name.
 */
#include "RequestTable.h"
#include "core/actions/PaymentRequests.h"
#include "core/actions/RefreshPayment.h"
#include "core/actions/ShopItemRequests.h"

namespace requesttable {
namespace {

using namespace vorlApp::core::actions;

// Each shop item class refuses a type its catalogue table lacks, also one of another item table.
template<class R>
ConstructorError Refuses(std::string type)
{
    // The lambda copies the text because it runs after the parameter is gone. The object needs a
    // name: "R(type);" would declare a new variable called type instead of passing the text. For
    // "goldRush" the expected message is "type = goldRush".
    return {"type = " + type, [type] { R request(type); }};
}

Samples StoreSamples()
{
    // "jobExtra" is accepted by BuyPremiumItem and refused by BuyDurationItem, while "JobExtra" is
    // refused by BuyPremiumItem, so upper and lower case count.
    return {
        {"PayGooglePayment",
            {Make<PayGooglePayment>(std::string(R"({"orderId":"GPA.3311-0001","productId":"coins_500"})"),
                 std::string("c2lnbmVkIGJ5IHRoZSBzdG9yZQ==")),
                CheckStatus(), {}}},
        {"PayAmazonPayment",
            {Make<PayAmazonPayment>(std::string("amzn1.account.TEST"), std::string("amzn-receipt-0001")), CheckStatus(),
                {}}},
        {"PayApplePayment",
            {Make<PayApplePayment>(std::string("MIIT0gYJKoZIhvcNAQcCoIITwzCCE78CAQExCzAJ")), CheckStatus(), {}}},
        {"PayMicrosoftPayment",
            {Make<PayMicrosoftPayment>(std::string(R"(<Receipt Version="2.0" ReceiptDate="2026-12-24T10:00:00Z"/>)")),
                CheckStatus(), {}}},
        {"RefreshPayment", {Make<RefreshPayment>(), Check<RefreshPayment::Result>([](const auto& r) {
                                // The offer must arrive filled in, with both its type and its
                                // percentage.
                                EXPECT_EQ(r.offer.type, "starter");
                                EXPECT_EQ(r.offer.percent, 50);
                                EXPECT_FALSE(r.offer.IsEmpty());
                            }),
                               {}}},
        {"CollectCollection", {Make<CollectCollection>(std::string("coins_collection_30")), CheckStatus(), {}}},
        {"BuyDurationItem",
            {Make<BuyDurationItem>(std::string("doubleProduction")), CheckStatus(),
                {Refuses<BuyDurationItem>("goldRush"), Refuses<BuyDurationItem>("jobExtra")}}},
        {"BuyPremiumItem",
            {Make<BuyPremiumItem>(std::string("jobExtra")), CheckStatus(),
                {Refuses<BuyPremiumItem>("JobExtra"), Refuses<BuyPremiumItem>("doubleProduction")}}},
        {"BuySkinItem",
            {Make<BuySkinItem>(std::string("desert")), CheckStatus(),
                {Refuses<BuySkinItem>("arctic"), Refuses<BuySkinItem>("")}}},
        {"ActivateSkinItem",
            {Make<ActivateSkinItem>(std::string("desert")), CheckStatus(), {Refuses<ActivateSkinItem>("arctic")}}},
    };
}

} // namespace

// Hands over the function itself, which has internal linkage and is not called by name elsewhere.
REQUEST_TABLE_DOMAIN("store", StoreSamples)

} // namespace requesttable
