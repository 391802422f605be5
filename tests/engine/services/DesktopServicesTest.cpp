#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/MainThreadQueue.h"
#include "engine/codec/Iso8601.h"
#include "engine/codec/Json.h"
#include "engine/platform/Files.h"
#include "engine/services/DesktopServicesScript.h"
#include "support/TempDir.h"

namespace {

using engine::DesktopServicesScript;
using engine::Json;

// Used by the first test as text and by the bad-script test as a file. The checks repeat its
// values, so a change here must be made there too.
const char* FULL_SCRIPT = R"({
  "playGames": {"signsIn": true, "playerId": "g-17", "authCode": "code-secret"},
  "facebook": {"initializes": true, "loggedIn": true,
               "token": {"value": "fb-secret", "expires": "2030-01-01T00:00:00Z", "permissions": ["email"]},
               "refusesLogin": true, "currency": "EUR"},
  "ads": {"supported": true, "outcome": "skipped"}
})";

// The parsed JSON is dereferenced unchecked, so the text must be well-formed. Broken text is
// tested through Load instead.
DesktopServicesScript Parse(const std::string& text, std::vector<std::string>& warnings)
{
    return DesktopServicesScript::Parse(*engine::ParseJson(text), warnings);
}

TEST(DesktopServicesTest, TheScriptSetsEveryServiceAndTheBackendsPlayIt)
{
    std::vector<std::string> warnings;
    DesktopServicesScript script = Parse(FULL_SCRIPT, warnings);
    EXPECT_TRUE(warnings.empty());

    engine::DesktopPlayGamesService play(script.playGames);
    play.Initialize({.requestServerAuthCode = true});
    EXPECT_EQ(play.PlayerId(), "") << "nobody before the sign-in";
    // An optional tells a callback that never ran from one that answered false.
    std::optional<bool> signedIn;
    // Neither a queue nor a drain is involved, so the answer must be there when the call returns.
    play.Authenticate([&](bool ok) { signedIn = ok; });
    EXPECT_EQ(signedIn, true);
    EXPECT_EQ(play.PlayerId(), "g-17");
    EXPECT_EQ(play.ServerAuthCode(), "code-secret");
    std::string code;
    play.GetAnotherServerAuthCode(true, [&](const std::string& c) { code = c; });
    EXPECT_EQ(code, "code-secret");

    engine::DesktopFacebookService facebook(script.facebook);
    // The script's token is there without any login. ASSERT stops the test here, because the next
    // lines dereference it.
    ASSERT_TRUE(facebook.CurrentAccessToken().has_value());
    EXPECT_EQ(facebook.CurrentAccessToken()->tokenString, "fb-secret");
    EXPECT_EQ(facebook.CurrentAccessToken()->expirationTime, *engine::ParseIso8601("2030-01-01T00:00:00Z"));
    std::optional<bool> cancelled;
    // The script says both that someone is logged in and that logins are refused. The refusal
    // decides the answer to a new request, which comes back as cancelled.
    facebook.LogInWithReadPermissions({"email"}, [&](const auto& result) { cancelled = result.cancelled; });
    EXPECT_EQ(cancelled, true) << "the script refuses the login";
    std::string currency;
    // The answer is JSON text, as from the real service, so it is parsed again to reach the
    // currency nested in it. A missing member would throw from at() and fail the test.
    facebook.GraphGet(engine::DesktopFacebookService::CURRENCY_QUERY, {{"accessToken", "fb-secret"}},
        [&](const auto& result) { currency = engine::ParseJson(result.rawResult)->at("payment_mobile_pricepoints").at("user_currency"); });
    EXPECT_EQ(currency, "EUR");

    engine::DesktopAdsService ads(script.ads);
    EXPECT_TRUE(ads.IsSupported());
    std::optional<engine::IAdsService::ShowResult> outcome;
    ads.Show("", "1001", [&](auto result) { outcome = result; });
    EXPECT_EQ(outcome, engine::IAdsService::ShowResult::Skipped);
}

TEST(DesktopServicesTest, WithoutAScriptNothingSignsInAndThereAreNoAds)
{
    engine::DesktopPlayGamesService play;
    play.Initialize({.requestServerAuthCode = true});
    std::optional<bool> signedIn;
    play.Authenticate([&](bool ok) { signedIn = ok; });
    // A failed sign-in must still call back with false, since a caller waiting for an answer would
    // otherwise hang.
    EXPECT_EQ(signedIn, false);
    EXPECT_EQ(play.ServerAuthCode(), "");

    engine::DesktopFacebookService facebook;
    // Init is given a callback and returns normally, yet the service must not count as initialized
    // afterwards.
    facebook.Init([] {});
    EXPECT_FALSE(facebook.IsInitialized());
    EXPECT_FALSE(facebook.IsLoggedIn());

    EXPECT_FALSE(engine::DesktopAdsService().IsSupported());
}

TEST(DesktopServicesTest, BadScriptsWarnByMemberNeverByValueAndKeepTheDefaults)
{
    std::vector<std::string> warnings;
    // The values are of the wrong kind in several ways: text for a flag, numbers for text, a word
    // for a date and an array for an object. The unknown member "extra" is passed over without a
    // warning.
    DesktopServicesScript script = Parse(R"({"playGames": {"signsIn": "yes", "authCode": 42},
        "facebook": {"token": {"value": "fb-secret", "expires": "tomorrow"}, "currency": 5},
        "ads": [], "extra": 1})",
        warnings);
    // The whole list is compared, so the wording and order of the warnings are fixed too. They
    // name the path of the member and leave out what it held.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "services script: \"playGames.signsIn\" has the wrong kind of value; ignored",
                            "services script: \"playGames.authCode\" has the wrong kind of value; ignored",
                            "services script: \"facebook.token.expires\" has the wrong kind of value; ignored",
                            "services script: \"facebook.currency\" has the wrong kind of value; ignored",
                            "services script: \"ads\" must be an object; ignored",
                        }));
    EXPECT_FALSE(script.playGames.signsIn);
    // A bad expiry costs only the expiry: the token around it is kept with its value.
    ASSERT_TRUE(script.facebook.token.has_value());
    EXPECT_EQ(script.facebook.token->tokenString, "fb-secret");
    EXPECT_FALSE(script.facebook.currency.has_value());

    testing_support::TempDir dir;
    warnings.clear();
    DesktopServicesScript::Load(dir.Path() / "missing.json", warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("cannot be read"), std::string::npos);
    // WriteFileAtomic returns something that tests as false on success, hence ASSERT_FALSE. The
    // text stops before its two closing braces, so it cannot be parsed.
    ASSERT_FALSE(engine::WriteFileAtomic(dir.Path() / "broken.json", R"({"facebook": {"token": "fb-secret")"));
    warnings.clear();
    DesktopServicesScript::Load(dir.Path() / "broken.json", warnings);
    ASSERT_EQ(warnings.size(), 1u);
    // The token stands in the unreadable file, and a warning that quoted the text near the error
    // would leak it.
    EXPECT_EQ(warnings[0].find("fb-secret"), std::string::npos);
    ASSERT_FALSE(engine::WriteFileAtomic(dir.Path() / "full.json", FULL_SCRIPT));
    warnings.clear();
    EXPECT_EQ(DesktopServicesScript::Load(dir.Path() / "full.json", warnings).playGames.playerId, "g-17");
    EXPECT_TRUE(warnings.empty());
}

TEST(DesktopServicesTest, AnswersWaitForTheQueueAndSurviveTheirService)
{
    // Declared outside the block, so that the queue outlives the service that posts to it.
    engine::MainThreadQueue queue;
    std::optional<bool> signedIn;
    {
        engine::DesktopPlayGamesService play({.signsIn = true, .playerId = "g-1"}, &queue);
        play.Authenticate([&](bool ok) { signedIn = ok; });
        EXPECT_FALSE(signedIn.has_value()) << "answers come on a later frame, as a real client's do";
    }
    // The service was destroyed at the end of the block, so the waiting answer must carry what it
    // needs and not reach back into the service.
    queue.Drain();
    EXPECT_EQ(signedIn, true);
}

} // namespace
