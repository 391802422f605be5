/*
 * Drives the static FacebookHelper against a fake service whose start, logins and Graph answers
 * are completed by hand, so a test can look at a request while it is still pending. The fixture
 * installs the fake and a manual clock before each test and puts the former service back
 * afterwards. Watch turns each promise into an Outcome that can be read at any time. The last test
 * swaps the fake for the scripted desktop service, which answers without being pushed.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/App.h"
#include "core/FacebookHelper.h"
#include "engine/platform/Time.h"
#include "engine/services/DesktopFacebookService.h"
#include "engine/services/FakeFacebookService.h"
#include "support/CapturedLog.h"
#include "support/Statics.h"

namespace {

using vorlApp::core::FacebookHelper;
using AccessToken = engine::IFacebookService::AccessToken;
using LoginResult = engine::IFacebookService::LoginResult;

// What became of one promise of text.
struct Outcome {
    std::optional<std::string> value;
    std::string error;
    // A failure counts only through its message, so an error with empty text would look pending.
    bool Settled() const { return value || !error.empty(); }
};

std::shared_ptr<Outcome> Watch(engine::Promise<std::string> promise)
{
    // The outcome is shared with both callbacks because the promise may settle long after this
    // function has returned.
    auto outcome = std::make_shared<Outcome>();
    promise.Done([outcome](const std::string& v) { outcome->value = v; },
        [outcome](std::exception_ptr e) {
            // An exception_ptr gives no access to its message; it has to be thrown again and
            // caught.
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& error) {
                outcome->error = error.what();
            }
        });
    return outcome;
}

class FacebookHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The helper's state is static and would otherwise carry over from one test to the next.
        testing_support::ResetStatics();
        vorlApp::App::SetDeviceClock(clock);
        // SetInstance hands back the service it replaces, which TearDown needs to restore it.
        _previous = engine::FacebookServices::SetInstance(facebook);
    }
    void TearDown() override
    {
        engine::FacebookServices::SetInstance(_previous);
        testing_support::ResetStatics();
    }

    void InitReady()
    {
        // Init must come first: it starts the request that the next line answers with success.
        FacebookHelper::Init();
        facebook->CompleteInit(true);
    }

    AccessToken Token(std::string text, double secondsLeft, std::vector<std::string> permissions = {"email"}) const
    {
        // Expiry is counted from the manual clock, which no test here advances, so a token with
        // one second left stays valid however slowly the test runs.
        return {std::move(text), clock->UtcNow() + engine::FromSeconds(secondsLeft), std::move(permissions)};
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::FakeFacebookService> facebook = std::make_shared<engine::FakeFacebookService>();
    testing_support::CapturedLog log;

private:
    std::shared_ptr<engine::IFacebookService> _previous;
};

TEST_F(FacebookHelperTest, TokensWaitForTheClientAndFailWhenItDoesNotStart)
{
    auto early = Watch(FacebookHelper::GetAccessToken());
    EXPECT_EQ(early->error, FacebookHelper::FAILED_TO_INITIALIZE) << "before Init there is no client to ask";

    FacebookHelper::Init();
    FacebookHelper::Init();
    EXPECT_EQ(facebook->initCalls, 1) << "a second Init is ignored";
    facebook->loggedIn = true;
    facebook->token = Token("tok", 60);
    // The session and token are already in place, so only the unfinished start can hold this
    // promise back.
    auto waiting = Watch(FacebookHelper::GetAccessToken());
    FacebookHelper::OnResume();
    EXPECT_FALSE(waiting->Settled());
    EXPECT_EQ(facebook->activations, 0) << "no activation before the client is ready";

    facebook->CompleteInit(true);
    // Completing the start settles the waiting promise and announces the application once; the
    // earlier OnResume adds no second activation.
    EXPECT_EQ(waiting->value, "tok");
    EXPECT_EQ(facebook->activations, 1);
    FacebookHelper::OnResume();
    EXPECT_EQ(facebook->activations, 2) << "every return to the foreground announces the application";

    // Without the reset this Init would be ignored like the second one above. The fake is the same
    // object, so its activation count carries on from 2.
    FacebookHelper::ResetForTests();
    FacebookHelper::Init();
    facebook->CompleteInit(false);
    // The fake still has a session and a valid token, yet a failed start wins over both.
    EXPECT_EQ(Watch(FacebookHelper::GetAccessToken())->error, FacebookHelper::FAILED_TO_INITIALIZE);
    FacebookHelper::OnResume();
    EXPECT_EQ(facebook->activations, 2);
}

TEST_F(FacebookHelperTest, ReusesAValidTokenWithTheScopeAndLogsInOtherwise)
{
    struct Case {
        const char* what;
        bool loggedIn;
        std::optional<AccessToken> token;
        // The login's answer when one is started.
        LoginResult login;
        bool logsIn;
        std::string token_or_error;
    };
    const LoginResult granted{Token("fresh", 3600), false, ""};
    const LoginResult cancelled{std::nullopt, true, ""};
    // The first two cases mark the expiry boundary: one second left is enough, zero is expired.
    // The fourth shows that an unexpired token with the right permission is not reused when there
    // is no session.
    const Case cases[] = {
        {"valid token with email", true, Token("kept", 1), granted, false, "kept"},
        {"expired at the device's UTC now", true, Token("old", 0), granted, true, "fresh"},
        {"lacks the email permission", true, Token("narrow", 3600, {"public_profile"}), granted, true, "fresh"},
        {"a token but no session", false, Token("stale", 3600), granted, true, "fresh"},
        {"no session, login cancelled", false, std::nullopt, cancelled, true, FacebookHelper::USER_CANCELLED_LOGIN},
    };
    InitReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        facebook->loggedIn = c.loggedIn;
        facebook->token = c.token;
        // Clearing the list makes the size check below count this case's logins alone.
        facebook->logins.clear();
        auto outcome = Watch(FacebookHelper::GetAccessToken());
        if (c.logsIn) {
            // An ASSERT, because the next line reads element 0.
            ASSERT_EQ(facebook->logins.size(), 1u);
            EXPECT_EQ(facebook->logins[0], std::vector<std::string>{"email"});
            facebook->CompleteLogin(c.login);
        } else {
            // No login is completed here, so the outcome below must already hold the reused token.
            EXPECT_TRUE(facebook->logins.empty());
        }
        EXPECT_EQ(outcome->value ? *outcome->value : outcome->error, c.token_or_error);
    }
}

TEST_F(FacebookHelperTest, CurrencyComesFromTheGraphWithTheTokenAndEveryBadAnswerFailsTheSameWay)
{
    InitReady();
    facebook->loggedIn = true;
    facebook->token = Token("tok-secret", 3600);

    auto eur = Watch(FacebookHelper::GetCurrency());
    ASSERT_EQ(facebook->graphCalls.size(), 1u);
    EXPECT_EQ(facebook->graphCalls[0].query, "/me?fields=payment_mobile_pricepoints{user_currency}");
    // The token travels in the form data and not in the query.
    EXPECT_EQ(facebook->graphCalls[0].formData, (std::map<std::string, std::string>{{"accessToken", "tok-secret"}}));
    facebook->CompleteGraph({R"({"payment_mobile_pricepoints":{"user_currency":"EUR"}})", ""});
    EXPECT_EQ(eur->value, "EUR");

    // In turn: the field is absent, it is a number instead of a string, the body is not JSON, and
    // the request itself failed.
    const engine::IFacebookService::GraphResult bad[] = {
        {R"({"payment_mobile_pricepoints":{}})", ""},
        {R"({"payment_mobile_pricepoints":{"user_currency":7}})", ""},
        {"not json", ""},
        {"", "network down"},
    };
    for (const auto& answer : bad) {
        SCOPED_TRACE(answer.rawResult + answer.error);
        auto failed = Watch(FacebookHelper::GetCurrency());
        facebook->CompleteGraph(answer);
        EXPECT_EQ(failed->error, FacebookHelper::NO_CURRENCY);
        // For the failed request the raw result is empty, so only the fixed part of the message is
        // looked for.
        EXPECT_TRUE(log.Contains("GetCurrency() failed - result = " + answer.rawResult));
    }

    // The token is still valid, but without a session the helper has to log in first. The
    // cancelled login's own error must come through, not NO_CURRENCY.
    facebook->loggedIn = false;
    auto noToken = Watch(FacebookHelper::GetCurrency());
    facebook->CompleteLogin({std::nullopt, true, ""});
    EXPECT_EQ(noToken->error, FacebookHelper::USER_CANCELLED_LOGIN) << "without a token the Graph is not asked";
    // One good answer and four bad ones make five; the cancelled attempt adds none.
    EXPECT_EQ(facebook->graphCalls.size(), 5u);
}

TEST_F(FacebookHelperTest, TheScriptedDesktopClientLogsInAndReportsItsCurrency)
{
    engine::DesktopFacebookService::Script script;
    script.initializes = true;
    // The empty permission list forces a login even though the token has not expired.
    script.token = Token("tok-desktop-7f3", 3600, {});
    script.currency = "SEK";
    // TearDown is unaffected by this swap, since it restores the service saved in SetUp.
    engine::FacebookServices::SetInstance(std::make_shared<engine::DesktopFacebookService>(script));

    FacebookHelper::Init();
    auto currency = Watch(FacebookHelper::GetCurrency());
    EXPECT_EQ(currency->value, "SEK") << "the login granted the email permission the token lacked";
    auto token = Watch(FacebookHelper::GetAccessToken());
    EXPECT_EQ(token->value, "tok-desktop-7f3");

    script.refusesLogin = true;
    script.currency.reset();
    engine::FacebookServices::SetInstance(std::make_shared<engine::DesktopFacebookService>(script));
    // The helper has already been started, so it needs the reset before Init can take up the new
    // service.
    FacebookHelper::ResetForTests();
    FacebookHelper::Init();
    // The login is refused before any currency is asked for, so the cancellation is reported
    // rather than the missing currency.
    EXPECT_EQ(Watch(FacebookHelper::GetCurrency())->error, FacebookHelper::USER_CANCELLED_LOGIN);
    EXPECT_FALSE(log.Contains("tok-desktop-7f3")) << "no token in the log";
}

} // namespace
