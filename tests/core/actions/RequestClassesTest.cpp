/*
 * Tests behaviour of individual request classes that a table of samples cannot express: refusals
 * without a catalogue, the moment at which the application quits, the exact fields of a sign-in
 * and the redaction of secrets. The fixture resets the global state and installs a fake device
 * around each test, so a test can steer and observe the device. Most checks build a request and
 * read its fields back, while the quit test passes a whole answer through OnAnswer.
 */
#include <gtest/gtest.h>

#include "RequestTable.h"
#include "base/Errors.h"
#include "base/Version.h"
#include "core/Redaction.h"
#include "core/actions/AccountRequests.h"
#include "core/actions/BattleSetupRequests.h"
#include "core/actions/BuyBoosterItem.h"
#include "core/actions/InitApp.h"
#include "core/actions/TownRequests.h"
#include "engine/platform/FakeDeviceServices.h"
#include "models/Models.h"
#include "models/User.h"
#include "support/Statics.h"

namespace requesttable {
namespace {

using namespace vorlApp::core::actions;

// A missing field becomes "(none)", which keeps it apart from a field that is present but empty.
std::string Field(const RequestAction& request, std::string_view name)
{
    return std::string(request.GetFields().Find(name).value_or("(none)"));
}

// Models, catalogue and device are reached through static access, so each test has to start from a
// known state and leave one behind for the tests after it.
class RequestClassesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetStatics();
        // SetInstance hands back the services it replaces, and they are kept so that TearDown can
        // put them back.
        _previousDevice = engine::DeviceServices::SetInstance(device);
    }
    void TearDown() override
    {
        // The earlier device returns before the statics are reset, in the same way that SetUp
        // changes both, so the fake does not stay installed after the test.
        engine::DeviceServices::SetInstance(std::move(_previousDevice));
        testing_support::ResetStatics();
    }

    // The fixture shares ownership with the installed instance, so a test can still set names and
    // read the quit count through this pointer.
    std::shared_ptr<engine::FakeDeviceServices> device = std::make_shared<engine::FakeDeviceServices>();

private:
    std::shared_ptr<engine::IDeviceServices> _previousDevice;
};

// Without a catalogue no building, decoration or booster is valid: the constructors refuse with
// the same argument error as for an unknown key instead of failing on the missing catalogue.
TEST_F(RequestClassesTest, CatalogueChecksWithoutACatalogueRefuseTheArgument)
{
    const std::vector<ConstructorError> refused{
        {"type = main", [] { UpgradeBuilding("main"); }},
        {"type = main", [] { BuyAndStartBuilding("main"); }},
        {"id = 1", [] { ActivateTownDecoration(1); }},
        {"type = powerOffensive", [] { BuyBoosterItem("powerOffensive", 1); }},
    };
    for (const auto& error : refused) {
        // Only the argument error is caught. Another exception type would escape the loop and fail
        // the test, and a constructor that succeeds reaches ADD_FAILURE.
        try {
            error.build();
            ADD_FAILURE() << error.message << ": built";
        } catch (const vorlApp::ArgumentException& e) {
            EXPECT_EQ(std::string(e.what()), error.message);
        }
    }
}

// Logging out and resetting end the application inside the success road: after the answer's
// models are in the hub and before the caller's callback runs.
TEST_F(RequestClassesTest, LogoutAndResetQuitAfterTheModelsAndBeforeTheCallback)
{
    // Any failure of the answer's handling fails the test.
    struct NoFailures final : IAnswerFailures {
        void Unreadable(const std::exception& error) override { ADD_FAILURE() << error.what(); }
        void OutcomeFailed(std::string_view outcome, const std::exception& error) override
        {
            ADD_FAILURE() << outcome << ": " << error.what();
        }
    } failures;
    // Both requests are held as the same base type so that one loop can drive them; the result
    // type has to match for the callback below to fit either.
    for (std::shared_ptr<AbstractUpdate<DefaultResult>> request :
        {std::shared_ptr<AbstractUpdate<DefaultResult>>(std::make_shared<LogoutUser>()),
            std::shared_ptr<AbstractUpdate<DefaultResult>>(std::make_shared<ResetUser>())}) {
        // The device counts across both rounds, so each round measures its own difference: the
        // second starts at 1 and must end at 2.
        int quitsBefore = device->QuitCount();
        // The start value of -1 tells a callback that never ran from one that ran before the quit,
        // which would leave 0.
        int quitsInCallback = -1;
        // The models are cleared in each round, so a user found in the callback can only come from
        // the answer of this round.
        vorlApp::models::Models::ResetForTests();
        request->SetOnSuccess([&](const DefaultResult&) {
            // The count is taken inside the callback because afterwards the order of quit and
            // callback could no longer be seen.
            quitsInCallback = device->QuitCount() - quitsBefore;
            ASSERT_NE(vorlApp::models::Models::user(), nullptr);
        });
        request->OnAnswer(R"({"user":{"version":3},"events":[],"result":{"status":"ok"}})", failures);
        EXPECT_EQ(quitsInCallback, 1) << Field(*request, "action");
        // The total is checked again after the answer, so a second quit following the callback
        // would be noticed.
        EXPECT_EQ(device->QuitCount() - quitsBefore, 1);
    }
}

// The web host's "initApp" signs in with the host's access token instead of the device's identity,
// under the host's device name and without a stored token; it needs no application object.
TEST_F(RequestClassesTest, TheWebHostsInitAppSendsTheAccessTokenInPlaceOfTheDevicesIdentity)
{
    // The device gets a name that must not appear in the fields, while its model must still be
    // passed on unchanged.
    device->SetDeviceName("Kitchen laptop");
    device->SetDeviceModel("x86_64");
    InitApp request(InitApp::WebHost{"fb-token-1"}, "/#sock-9");
    // The fields are copied into a list of pairs, so the comparison covers their order and rejects
    // additional fields as well as wrong values.
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& [name, value] : request.GetFields())
        fields.emplace_back(name, value);
    const std::vector<std::pair<std::string, std::string>> expected{{"action", "initApp"}, {"accessToken", "fb-token-1"},
        {"platform", "11"}, {"deviceName", "FacebookCanvas"}, {"deviceModel", "x86_64"}, {"token", ""}, {"lang", "en"},
        {"v", std::string(vorlApp::AppVersion())}, {"socketID", "/#sock-9"}, {"globalMessageID", "0"}, {"groupMessageID", "0"}};
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(request.GetDeparture(), RequestAction::Departure::AtOnce) << "it opens the link, so it does not wait for it";
    EXPECT_NE(vorlApp::core::Redaction::FieldValue("accessToken", "fb-token-1"), "fb-token-1");
}

TEST_F(RequestClassesTest, StructuredFieldsKeepEmptyAndAbsentApart)
{
    // An empty list of boosters is written as [] and an absent one, below, as null; the two must
    // not be merged on the way into the JSON.
    SetTownDefense emptyList({}, {}, std::vector<std::string>{});
    EXPECT_EQ(Field(emptyList, "params"), R"({"units":{},"positions":{},"boosters":[]})");
    StartBattle againstNpc(3, {{"trooper", 2}}, {{"trooper", 1}}, std::nullopt, -1, 0);
    EXPECT_EQ(Field(againstNpc, "params"), R"({"sectorID":3,"units":{"trooper":2},"positions":{"trooper":1},)"
                                           R"("boosters":null,"defenderUserID":-1,"originalBattleID":0})");
    // With no units the parameter is an empty object, not null and not a missing field.
    SetTraining none({});
    EXPECT_EQ(Field(none, "params"), "{}");
}

// No secret a request carries survives the redaction that every log line and client-error report
// goes through, neither in the envelope's JSON nor in the name=value form.
TEST_F(RequestClassesTest, SecretsOfTheAccountRequestsAreRedacted)
{
    // SetUp has cleared the statics, so the catalogue is loaded before the sample requests are
    // built.
    LoadFixtureCatalogue();
    const std::vector<std::pair<std::string, std::vector<std::string>>> secrets{
        {"AddCredentialsFacebook", {"fb-token"}},
        {"AddDeviceWithFacebook", {"fb-token"}},
        {"AddDeviceWithPin", {"4711"}},
        {"CreateCredentials", {"secret"}},
        {"DeleteDevice", {"token-of-the-phone"}},
        {"RenameDevice", {"token-of-the-phone"}},
        {"SetDevicePush", {"registration-1"}},
        {"AddCredentialsGooglePlay", {"auth-code"}},
        {"AddDeviceWithGooglePlay", {"auth-code"}},
        {"AddCredentialsGameCenter", {"c2lnbmF0dXJl"}},
        {"AddDeviceWithGameCenter", {"c2lnbmF0dXJl"}},
    };
    // The secrets are taken from the samples of the account domain, so the values listed above
    // must match the arguments used there. A class name missing from the samples makes at throw.
    const Samples samples = Domains().at("account").samples();
    for (const auto& [className, values] : secrets) {
        SCOPED_TRACE(className);
        auto request = samples.at(className).make(nullptr);
        engine::Json fields = engine::Json::object();
        std::string pairs;
        // The same fields are gathered twice, once as a JSON object and once joined as name=value
        // pairs separated by "&".
        for (const auto& [name, value] : request->GetFields()) {
            fields[name] = value;
            pairs += (pairs.empty() ? "" : "&") + name + "=" + value;
        }
        const engine::Json envelope = {{"requestID", 1}, {"method", "POST"}, {"fields", fields}};
        // Three spellings are tried: the envelope as JSON, the envelope embedded as a string in
        // another JSON text, where its quotes are escaped, and the joined pairs. Redaction has to
        // recognise a field name in each of them.
        for (const std::string& text : {vorlApp::core::Redaction::RedactText(engine::Dump(envelope)),
                 vorlApp::core::Redaction::RedactText(engine::Dump(engine::Json(engine::Dump(envelope)))),
                 vorlApp::core::Redaction::RedactText(pairs)})
            for (const std::string& value : values)
                EXPECT_EQ(text.find(value), std::string::npos) << text;
    }
    // Answers can carry secrets as well: here the token sits in a list inside the result, not in a
    // request field.
    const std::string devices =
        R"({"result":{"devices":[{"name":"Tablet","token":"token-of-the-tablet"}]}})";
    EXPECT_EQ(vorlApp::core::Redaction::RedactText(devices).find("token-of-the-tablet"), std::string::npos);
}

} // namespace
} // namespace requesttable
