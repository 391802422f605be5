/*
 * Drives the linking of a Play Games player to the game account through a fake service. The
 * fixture installs the fake, starts the application and answers its first request; a test then
 * completes the sign-in, takes the request that goes out and answers it with an account status.
 * That status decides what follows: nothing, submitted progress and scores, a registration, or a
 * question to the player. A server auth code serves for one step only, so the order of sign-in,
 * answer and code delivery matters.
 */
#include "RoadTest.h"

#include <memory>
#include <string>
#include <vector>

#include "core/PlayPlatformHelper.h"
#include "engine/platform/Preferences.h"
#include "engine/services/FakePlayGamesService.h"
#include "ui/Dialog.h"

namespace roadtest {
namespace {

using vorlApp::core::PlayPlatformHelper;
using scene::ui::Dialog;
using Progress = engine::FakePlayGamesService::Progress;
using Score = engine::FakePlayGamesService::Score;

// The migration test compares the dialog's title, text and both captions with these values, so a
// change here has to be repeated there.
const engine::Json TEXTS = Model(1, {{"texts",
    {{"googlePlayMigrationTitle", "Move?"}, {"googlePlayMigrationText", "Move it here?"}, {"yes", "Yes"},
        {"no", "No"}}}});

class PlayPlatformHelperTest : public RoadTest {
protected:
    PlayPlatformHelperTest()
    {
        // This must happen before SetUp: StartApp begins the sign-in, which has to reach the fake.
        // SetInstance hands back the service it replaces, kept for the destructor.
        _previous = engine::PlayGamesServices::SetInstance(playGames);
    }
    ~PlayPlatformHelperTest() override
    {
        engine::PlayGamesServices::SetInstance(_previous);
    }

    // The application starts (which begins the sign-in) and "initApp" is answered.
    void SetUp() override
    {
        StartApp();
        ConnectAndInit(Body({{"status", "ok"}, {"token", "tok-1"}}, {{"user", Model(1)}, {"i18n", TEXTS}}));
        // Drops what the start itself sent, so that Sent() counts only the requests a test causes.
        TakeRequests();
    }

    // The one request that went out since the last call.
    Envelope Sent(const std::string& action)
    {
        // Taking the requests also empties the list, so a second request that slipped out earlier
        // fails the count here and not in a later step.
        auto sent = TakeRequests();
        EXPECT_EQ(sent.size(), 1u) << "expected only " << action;
        // EXPECT_EQ does not stop the test, so without this return an empty list would be indexed
        // below.
        if (sent.empty())
            return {};
        EXPECT_EQ(sent[0].Field("action"), action);
        return sent[0];
    }

    // The HTTP status is 200 even for a result that says "error"; success or failure of the check
    // is carried in the body's "status".
    void AnswerStatus(const Envelope& request, engine::Json result)
    {
        Answer(request.requestID, 200, Body(std::move(result)));
    }

    std::shared_ptr<engine::FakePlayGamesService> playGames = std::make_shared<engine::FakePlayGamesService>();

private:
    std::shared_ptr<engine::IPlayGamesService> _previous;
};

TEST_F(PlayPlatformHelperTest, StartSignsInOnceWithACodeRequestedAndLinksAfterASuccessfulSignIn)
{
    ASSERT_TRUE(playGames->configuration);
    EXPECT_TRUE(playGames->configuration->requestServerAuthCode);
    EXPECT_FALSE(playGames->configuration->forceRefresh);
    EXPECT_EQ(playGames->authenticateCalls, 1);

    playGames->CompleteAuthentication(true);
    Envelope check = Sent("checkGooglePlayConnection");
    EXPECT_EQ(check.Field("playerID"), "player-1");

    // Connect is called by hand here, after the start has already connected once; the count of 1
    // has to stay.
    PlayPlatformHelper::Connect();
    EXPECT_EQ(playGames->authenticateCalls, 1) << "a connected adapter does not sign in again";
}

TEST_F(PlayPlatformHelperTest, AFailedSignInSendsNothing)
{
    playGames->CompleteAuthentication(false);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_FALSE(PlayPlatformHelper::GetPlayPlatform()->IsConnected());
}

TEST_F(PlayPlatformHelperTest, ThePreferenceStopsTheAutomaticLinkUntilItIsEnabledAgain)
{
    // The key ends in the player's ID, so the choice holds per player. It is set before the
    // sign-in completes because that is the moment the automatic link would go out.
    engine::Preferences::Instance().SetInt("disableAutoLink.player-1", 1);
    playGames->CompleteAuthentication(true);
    EXPECT_TRUE(TakeRequests().empty());

    PlayPlatformHelper::PlayPlatform& platform = *PlayPlatformHelper::GetPlayPlatform();
    platform.EnableAutoLinkForCurrentAccount();
    // Enabling removes the key instead of storing 0.
    EXPECT_FALSE(engine::Preferences::Instance().HasKey("disableAutoLink.player-1"));
    platform.AutoLinkAccount();
    Sent("checkGooglePlayConnection");
}

// Runs the answers that need no further step from the player. Only "linked" passes achievements
// and rankings on to the service; "otherAccount" carries the same data and must submit none of it.
TEST_F(PlayPlatformHelperTest, WhatTheConnectionCheckAnswerLeadsTo)
{
    struct Case {
        const char* status;
        engine::Json extra;
        std::vector<Progress> progress;
        std::vector<Score> scores;
    };
    const engine::Json achievements = engine::Json::array({{{"id", "a-1"}, {"percentCompleted", 50.5}}});
    // The score 9000000000 is above 2147483647 and so would not survive a 32-bit integer. The
    // scores are compared as a list, so "l-1" must be submitted before "l-0", as in the answer.
    const std::vector<Case> cases{
        {"otherAccount", {{"achievements", achievements}, {"rankings", {{"l-1", 7}}}}, {}, {}},
        {"linked", {{"achievements", achievements}}, {{"a-1", 50.5}}, {}},
        {"linked", {{"rankings", {{"l-1", 9000000000LL}, {"l-0", 3}}}}, {}, {{"l-1", 9000000000LL}, {"l-0", 3}}},
        {"ok", {}, {}, {}},
    };
    playGames->CompleteAuthentication(true);
    // Discards the check that the sign-in sent by itself; each case below starts its own with
    // LinkAccount.
    TakeRequests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status + c.extra.dump());
        // The fake collects over the whole test, so without clearing, a case would also see what
        // the one before it submitted.
        playGames->progress.clear();
        playGames->scores.clear();
        PlayPlatformHelper::GetPlayPlatform()->LinkAccount();
        // The last case has a null value here; assigning the first key below turns it into an
        // object.
        engine::Json result = c.extra;
        result["status"] = "ok";
        result["accountStatus"] = c.status;
        AnswerStatus(Sent("checkGooglePlayConnection"), result);
        EXPECT_TRUE(TakeRequests().empty());
        EXPECT_FALSE(Dialog::Visible());
        EXPECT_EQ(playGames->progress, c.progress);
        EXPECT_EQ(playGames->scores, c.scores);
        EXPECT_EQ(playGames->codeRequests, 0);
    }
}

// Goes through the question twice, first with No and then with Yes, to show that the answer
// "migration" alone moves nothing.
TEST_F(PlayPlatformHelperTest, MigrationAsksThePlayerAndOnlyYesMovesTheDeviceWithTheSameCode)
{
    playGames->CompleteAuthentication(true);
    AnswerStatus(Sent("checkGooglePlayConnection"), {{"status", "ok"}, {"accountStatus", "migration"}});
    ASSERT_TRUE(Dialog::Visible());
    EXPECT_EQ(*Dialog::Visible(), (Dialog::Content{"Move?", "Move it here?"}));
    EXPECT_EQ(Dialog::ButtonCaptions(), (std::vector<std::string>{"Yes", "No"}));
    EXPECT_EQ(playGames->codeRequests, 0) << "the first code is the sign-in's";

    // The index follows the order of the captions: 0 is Yes, 1 is No.
    Dialog::Click(1);
    EXPECT_FALSE(Dialog::Visible());
    EXPECT_TRUE(TakeRequests().empty()) << "no sends nothing";

    PlayPlatformHelper::GetPlayPlatform()->LinkAccount();
    // The sign-in's code went to the first dialog even though the player said no, so this round
    // has to request another and the count goes from 0 to 1.
    AnswerStatus(Sent("checkGooglePlayConnection"), {{"status", "ok"}, {"accountStatus", "migration"}});
    EXPECT_EQ(playGames->codeRequests, 1) << "later codes are fresh ones";
    playGames->DeliverCode("code-2");
    ASSERT_TRUE(Dialog::Visible());
    Dialog::Click(0);
    EXPECT_FALSE(Dialog::Visible());
    Envelope move = Sent("addDeviceWithGooglePlay");
    EXPECT_EQ(move.Field("playerID"), "player-1");
    EXPECT_EQ(move.Field("serverAuthCode"), "code-2");

    // The answer to the move is treated like a "linked" answer to the check: its achievements and
    // rankings are submitted too.
    AnswerStatus(move, {{"status", "ok"}, {"accountStatus", "linked"},
        {"achievements", {{{"id", "a-2"}, {"percentCompleted", 100}}}}, {"rankings", {{"l-2", 12}}}});
    EXPECT_EQ(playGames->progress, (std::vector<Progress>{{"a-2", 100}}));
    EXPECT_EQ(playGames->scores, (std::vector<Score>{{"l-2", 12}}));
}

// The registration uses up "code-1" from the sign-in. When its answer is "migration", the move
// needs a second code, so the question is held back until "code-3" arrives, and that is the one
// sent.
TEST_F(PlayPlatformHelperTest, AnUnregisteredIdentityIsRegisteredAndAMigrationAnswerAsksWithAFreshCode)
{
    playGames->CompleteAuthentication(true);
    AnswerStatus(Sent("checkGooglePlayConnection"), {{"status", "ok"}, {"accountStatus", "notregistered"}});
    Envelope add = Sent("addCredentialsGooglePlay");
    EXPECT_EQ(add.Field("playerID"), "player-1");
    EXPECT_EQ(add.Field("serverAuthCode"), "code-1");

    AnswerStatus(add, {{"status", "ok"}, {"accountStatus", "migration"}});
    EXPECT_FALSE(Dialog::Visible()) << "the dialog waits for the fresh code";
    playGames->DeliverCode("code-3");
    ASSERT_TRUE(Dialog::Visible());
    Dialog::Click(0);
    EXPECT_EQ(Sent("addDeviceWithGooglePlay").Field("serverAuthCode"), "code-3");
}

// Covers both sources of a code, the sign-in and a later delivery. In the first case the
// registration is not sent, in the second the dialog does not open.
TEST_F(PlayPlatformHelperTest, AnEmptyCodeEndsTheSequenceSilently)
{
    playGames->signInCode = "";
    playGames->CompleteAuthentication(true);
    AnswerStatus(Sent("checkGooglePlayConnection"), {{"status", "ok"}, {"accountStatus", "notregistered"}});
    EXPECT_TRUE(TakeRequests().empty());

    PlayPlatformHelper::GetPlayPlatform()->LinkAccount();
    AnswerStatus(Sent("checkGooglePlayConnection"), {{"status", "ok"}, {"accountStatus", "migration"}});
    playGames->DeliverCode("");
    EXPECT_FALSE(Dialog::Visible());
    EXPECT_TRUE(TakeRequests().empty());
}

// The account status "notregistered" would normally lead to a registration; the "error" beside it
// must win, so neither a request nor a code request follows.
TEST_F(PlayPlatformHelperTest, AFailedCheckEndsInTheDefaultErrorHandling)
{
    playGames->CompleteAuthentication(true);
    AnswerStatus(Sent("checkGooglePlayConnection"), {{"status", "error"}, {"accountStatus", "notregistered"}});
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(playGames->codeRequests, 0);
}

} // namespace
} // namespace roadtest
