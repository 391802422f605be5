/*
 * Checks how an ad is requested, waited for, shown and settled, with a fake ad service in place of
 * the real one. A test calls ShowAd, moves the promise timer by hand to let the wait run, and ends
 * the ad through the fake's Finish. What became of the promise is then read from an Outcome. The
 * helper's state is static, so an ad left running would still be running for the next test.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "core/App.h"
#include "core/serverEvent/ShowAdEvent.h"
#include "engine/codec/Json.h"
#include "engine/services/FakeAdsService.h"
#include "models/HubTest.h"
#include "models/Models.h"
#include "models/User.h"
#include "store/AdsHelper.h"

namespace {

using vorlApp::App;
using vorlApp::store::AdsHelper;
using Result = engine::IAdsService::ShowResult;

// What became of one ShowAd.
struct Outcome {
    // Empty while the ad is pending or when it failed. A failure fills the error text instead.
    std::optional<Result> result;
    std::string error;
};

class AdsHelperTest : public vorlApp::models::test::HubTest {
protected:
    void SetUp() override
    {
        // The service in use before is kept and put back in TearDown, so the fake does not stay
        // behind for other tests.
        _previous = engine::AdsServices::SetInstance(ads);
        auto user = std::make_shared<vorlApp::models::User>();
        // The ID is what the ad service is later given as the gamer's, as the text "1001".
        from_json(engine::Json{{"version", 1}, {"userID", 1001}}, *user);
        vorlApp::models::Models::Apply({.user = user}, vorlApp::models::Models::ApplyOrder::Answer);
    }
    void TearDown() override
    {
        engine::AdsServices::SetInstance(_previous);
        HubTest::TearDown();
    }

    static std::shared_ptr<Outcome> Watch(engine::Promise<Result> promise)
    {
        // Both callbacks share the outcome, so it is still there if the promise settles after the
        // caller's copy is gone.
        auto outcome = std::make_shared<Outcome>();
        promise.Done([outcome](Result r) { outcome->result = r; },
            [outcome](std::exception_ptr e) {
                try {
                    std::rethrow_exception(e);
                } catch (const std::exception& error) {
                    outcome->error = error.what();
                }
            });
        return outcome;
    }

    std::shared_ptr<engine::FakeAdsService> ads = std::make_shared<engine::FakeAdsService>();

private:
    std::shared_ptr<engine::IAdsService> _previous;
};

TEST_F(AdsHelperTest, WaitsForAnAdShowsItForThePlayerAndSettlesWithItsOutcome)
{
    ads->ready = false;
    auto skipped = Watch(AdsHelper::ShowAd());
    // 9 seconds without an ad are still within the 10 of the time-out. Half a second later the ad
    // is ready and is shown.
    App::promiseTimer.Update(9.0);
    EXPECT_TRUE(ads->shows.empty());
    ads->ready = true;
    App::promiseTimer.Update(0.5);
    ASSERT_EQ(ads->shows.size(), 1u);
    EXPECT_EQ(ads->shows[0].gamerId, "1001");
    EXPECT_TRUE(AdsHelper::IsAdPlaying()) << "until the ad ends";
    ads->Finish(Result::Skipped);
    // A skipped ad is a result like a finished one. Only a failed one, below, rejects the promise.
    EXPECT_EQ(skipped->result, Result::Skipped);
    EXPECT_FALSE(AdsHelper::IsAdPlaying());

    auto failed = Watch(AdsHelper::ShowAd());
    App::promiseTimer.Update(0.1);
    ads->Finish(Result::Failed);
    EXPECT_EQ(failed->error, "the ad could not be displayed");
    // Goes well past the time-out, which must not touch a promise that is already settled.
    App::promiseTimer.Update(20.0);
    EXPECT_EQ(failed->error, "the ad could not be displayed") << "the finished wait for the time-out was cancelled";
}

TEST_F(AdsHelperTest, AnAdNotReadyInTimeIsNeverShownAndTheNextRequestStartsAnew)
{
    ads->ready = false;
    auto late = Watch(AdsHelper::ShowAd());
    App::promiseTimer.Update(10.0);
    EXPECT_EQ(late->error, "ad timed out");
    EXPECT_FALSE(AdsHelper::IsAdPlaying());
    ads->ready = true;
    // The wait was given up at 10 seconds, so an ad that becomes ready now must not start by
    // itself.
    App::promiseTimer.Update(0.1);
    EXPECT_TRUE(ads->shows.empty());

    auto next = Watch(AdsHelper::ShowAd());
    App::promiseTimer.Update(0.1);
    ASSERT_EQ(ads->shows.size(), 1u);
    ads->Finish(Result::Finished);
    EXPECT_EQ(next->result, Result::Finished);

    // One long frame (a loaded machine building the game's UI) carries the time past the time-out
    // in the first update the wait sees: the ad is ready by then, so it plays.
    auto afterLongFrame = Watch(AdsHelper::ShowAd());
    // The wait looks for a ready ad before it looks at the time, so 5 seconds too many in one step
    // do no harm.
    App::promiseTimer.Update(AdsHelper::ADS_TIMEOUT + 5.0);
    ASSERT_EQ(ads->shows.size(), 2u);
    EXPECT_TRUE(AdsHelper::IsAdPlaying());
    ads->Finish(Result::Finished);
    EXPECT_EQ(afterLongFrame->result, Result::Finished);
}

TEST_F(AdsHelperTest, OneAdAtATimeAndNoneWithoutAService)
{
    auto first = Watch(AdsHelper::ShowAd());
    // The timer has not moved yet, so no ad is on screen: the wait alone already blocks a second
    // request, and at once rather than through the promise.
    EXPECT_THROW(AdsHelper::ShowAd(), vorlApp::InvalidOperationException);
    vorlApp::core::serverEvent::ShowAdEvent().Fire();
    App::promiseTimer.Update(0.1);
    EXPECT_EQ(ads->shows.size(), 1u) << "the event leaves a running ad alone";
    ads->Finish(Result::Finished);

    ads->initialized = false;
    auto uninitialised = Watch(AdsHelper::ShowAd());
    // Rejected without any timer update, so a missing service costs no wait.
    EXPECT_EQ(uninitialised->error, "the ad service is not initialised");
    EXPECT_FALSE(AdsHelper::IsAdPlaying());

    ads->initialized = true;
    ads->supported = false;
    vorlApp::core::serverEvent::ShowAdEvent().Fire();
    App::promiseTimer.Update(0.1);
    // Still the one show from the start of the test: the event neither throws nor shows an ad
    // where ads are not supported.
    EXPECT_EQ(ads->shows.size(), 1u);
    EXPECT_FALSE(AdsHelper::IsAdPlaying());
}

} // namespace

namespace {

TEST_F(AdsHelperTest, TheNetworkStartsOnlyWithAGameIdWhereAdsAreSupported)
{
    AdsHelper::Init();
    EXPECT_TRUE(ads->initializations.empty()) << "no game id";
    // Both conditions are tried one after the other, and only with the ID and the support together
    // does the last Init reach the service.
    AdsHelper::GAME_ID = "1234567";
    ads->supported = false;
    AdsHelper::Init();
    EXPECT_TRUE(ads->initializations.empty());
    ads->supported = true;
    AdsHelper::Init();
    EXPECT_EQ(ads->initializations, (std::vector<std::pair<std::string, bool>>{{"1234567", false}}));
    // The ID is static and outlives the test, so it is cleared for the tests that follow.
    AdsHelper::GAME_ID.clear();
}

} // namespace
