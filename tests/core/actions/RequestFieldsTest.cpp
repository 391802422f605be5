/*
 * Tests the fields and argument checks of several request classes by building them directly,
 * without sending anything. Field and Fields read back what a request would send, so the tests can
 * compare exact JSON text or two requests as a whole. Further tests run payment data through the
 * redaction in both of its forms and check that constructors and type lookups reject unknown texts
 * with the matching argument error.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "core/Redaction.h"
#include "core/actions/GetRanking.h"
#include "core/actions/GetRankingHof.h"
#include "core/actions/GetSuggestions.h"
#include "core/actions/PaymentRequests.h"
#include "core/actions/SendMessage.h"
#include "core/actions/SetAvatarItems.h"
#include "core/actions/ShopItemRequests.h"
#include "models/Models.h"
#include "support/Statics.h"

namespace {

using namespace vorlApp::core::actions;
using vorlApp::models::messaging::Recipient;

// The value is copied into a string of its own, so the result stays valid when the request is a
// temporary, as in some of the calls below.
std::string Field(const vorlApp::core::actions::RequestAction& request, std::string_view name)
{
    auto value = request.GetFields().Find(name);
    return value ? std::string(*value) : "(none)";
}

// Keeps the order of the fields, so comparing two such lists covers names, values and sequence at
// once.
std::vector<std::pair<std::string, std::string>> Fields(const vorlApp::core::actions::RequestAction& request)
{
    return {request.GetFields().begin(), request.GetFields().end()};
}

TEST(GetSuggestionsExclude, OnlyExactlyUserGoesToUsersAndBothListsAlwaysTravel)
{
    // Ids 1 and 4 have the exact type "user". Id 3 is spelled "User" and lands among the groups,
    // as does id 5 with an empty type. With no recipients both lists are still written, as empty
    // arrays.
    const std::vector<std::pair<std::vector<Recipient>, std::string>> cases{
        {{{1, "user"}, {2, "group"}, {3, "User"}, {4, "user"}}, R"({"user":[1,4],"group":[2,3]})"},
        {{{5, ""}}, R"({"user":[],"group":[5]})"},
        {{}, R"({"user":[],"group":[]})"},
    };
    for (const auto& [recipients, excluded] : cases) {
        GetSuggestions request("an", recipients);
        EXPECT_EQ(Field(request, "excluded"), excluded);
    }
}

TEST(SendMessageFields, OneUserIsAOneElementListOfTypeUser)
{
    // The constructor for one user and the one for a list must give the same request, so a
    // receiver needs to handle only the list form.
    SendMessage single(42, "hi", "user");
    SendMessage list(std::vector<Recipient>{{42, "user"}}, "hi", "user");
    EXPECT_EQ(Field(single, "recipients"), R"([{"id":42,"type":"user"}])");
    EXPECT_EQ(Fields(single), Fields(list));
    EXPECT_EQ(Field(SendMessage(std::vector<Recipient>{}, "hi", "user"), "recipients"), "[]");
}

TEST(SetAvatarItemsFields, NothingWornAndNothingToBuy)
{
    // Nothing worn is sent as an empty array and a price of 0, so neither key disappears from the
    // parameters.
    EXPECT_EQ(Field(SetAvatarItems({}, 0), "params"), R"({"items":[],"price":0})");
}

TEST(PaymentFields, MicrosoftReceiptsTravelExactlyAsApplesDo)
{
    const std::string receipt = R"(<Receipt Version="2.0">&amp;</Receipt>)";
    // Comparing the full lists also covers the "action" field, so both receipts go out under the
    // same action. Quotes and "&amp;" in the sample show that the text is not altered differently.
    EXPECT_EQ(Fields(PayMicrosoftPayment(receipt)), Fields(PayApplePayment(receipt)));
}

// Receipts, signatures and store account ids are secrets: neither the log filter (which sees
// requests as JSON) nor the client-error report (name=value per field) may show them.
TEST(PaymentFields, EverySecretIsRedactedInLogsAndReports)
{
    std::vector<std::unique_ptr<RequestAction>> requests;
    // The sample values contain quotes, spaces, "+", "/" and "=", because a pattern that stopped
    // at such a character would leave the rest of a secret visible.
    requests.push_back(std::make_unique<PayGooglePayment>(R"({"orderId": "GPA.1", "purchaseToken": "ptk"})", "sig+/="));
    requests.push_back(std::make_unique<PayAmazonPayment>("amzn1.account.X", "receipt id 7"));
    requests.push_back(std::make_unique<PayApplePayment>("MIIT0g Yb=="));
    requests.push_back(std::make_unique<PayMicrosoftPayment>(R"(<Receipt Version="2.0"/>)"));
    for (const auto& request : requests) {
        engine::Json asJson = engine::Json::object();
        for (const auto& [name, value] : request->GetFields())
            asJson[name] = value;
        const std::string logged = vorlApp::core::Redaction::RedactText(engine::Dump(asJson));
        for (const auto& [name, value] : request->GetFields()) {
            // The action only names the request and is meant to stay readable; the fields beside
            // it must be hidden.
            if (name == "action")
                continue;
            EXPECT_EQ(logged.find(value), std::string::npos) << name << " shows in " << logged;
            // The value must be replaced as a whole by the fixed marker, so a partly masked secret
            // fails too.
            EXPECT_EQ(vorlApp::core::Redaction::FieldValue(name, value), vorlApp::core::Redaction::REDACTED) << name;
        }
    }
}

// Without a catalogue no item type is known: the shop's constructors refuse every type with their
// argument error instead of reading a catalogue that is not there.
TEST(ShopItemArguments, WithoutACatalogueEveryTypeIsRefused)
{
    // This test has no fixture, so it clears the statics itself; a catalogue left by an earlier
    // test would make some of these types valid.
    testing_support::ResetStatics();
    const std::vector<std::pair<std::string, std::function<void()>>> builds{
        {"type = doubleProduction", [] { BuyDurationItem("doubleProduction"); }},
        {"type = jobExtra", [] { BuyPremiumItem("jobExtra"); }},
        {"type = desert", [] { BuySkinItem("desert"); }},
        {"type = default", [] { ActivateSkinItem("default"); }},
    };
    for (const auto& [message, build] : builds) {
        // A constructor that returns is reported by ADD_FAILURE, and an exception of another type
        // leaves the loop and fails the test.
        try {
            build();
            ADD_FAILURE() << "built without a catalogue: " << message;
        } catch (const vorlApp::ArgumentException& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(RankingTypes, OnlyTheExactTextsNameAKind)
{
    // Addresses are compared, not contents: the lookup must return the one shared object for the
    // kind, so kinds can be told apart by identity.
    EXPECT_EQ(&RankingType::FromString("battle"), &RankingType::BATTLE);
    EXPECT_EQ(&RankingType::FromString("challenge"), &RankingType::CHALLENGE);
    EXPECT_EQ(&RankingType::FromString("town"), &RankingType::TOWN);
    EXPECT_EQ(&RankingType::FromString("group"), &RankingType::GROUP);
    EXPECT_EQ(&HofRankingType::FromString("hof"), &HofRankingType::HOF);
    EXPECT_EQ(&HofRankingType::FromString("groupHof"), &HofRankingType::GROUP_HOF);
    // Wrong case, a trailing space and empty text are refused, and so is "hof", which is a valid
    // name only for the other ranking type.
    for (const char* text : {"Battle", "battle ", "", "hof"})
        EXPECT_THROW(
            {
                try {
                    RankingType::FromString(text);
                } catch (const vorlApp::ArgumentException& e) {
                    EXPECT_EQ(std::string(e.what()), std::string("type = ") + text);
                    // The inner handler checks the message and then rethrows, because EXPECT_THROW
                    // has to see the exception itself to confirm its type.
                    throw;
                }
            },
            vorlApp::ArgumentException);
    // The reverse holds for the other type: "grouphof" differs from "groupHof" only in case, and
    // "battle" belongs to RankingType.
    for (const char* text : {"grouphof", "battle"})
        EXPECT_THROW(HofRankingType::FromString(text), vorlApp::ArgumentException);
}

} // namespace
