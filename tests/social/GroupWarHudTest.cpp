/*
 * Drives the head-up display's two war widgets, the countdown before a war and the standings
 * during one, with a settable server clock and edited group data. A war is no separate object
 * here: it sits in the group under groupWar, while a pending entry sits under
 * groupWarRegistration, and the widgets show or hide as these come and go. The tests set the clock
 * or the group, let frames run, then read texts, active flags and sent requests, and play the
 * server by answering those requests.
 */
#include "GroupFixture.h"

#include <chrono>

#include "core/App.h"
#include "engine/codec/Iso8601.h"
#include "models/All.h"
#include "social/group/GroupWarCountdown.h"
#include "social/group/GroupWarDetails.h"
#include "social/group/GroupWarRegistrationPage.h"
#include "social/group/GroupWarResult.h"
#include "social/group/GroupWarStandings.h"
#include "ui/FeedbackController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/Window.h"
#include "ui/widgets/GroupLogo.h"

namespace grouptest {
namespace {

using vorlApp::social::GroupWarCountdown;
using vorlApp::social::GroupWarStandings;

class GroupWarHudTest : public GroupTest {
protected:
    static scene::ui::HeadUpDisplayController& Hud() { return *scene::ui::UiController::headUpDisplay(); }
    GroupWarCountdown& Countdown() { return *Hud().groupWarCountdown->GetComponent<GroupWarCountdown>(); }
    GroupWarStandings& Standings() { return *Hud().groupWarStandings->GetComponent<GroupWarStandings>(); }

    // The server clock at a time of the fixture's day, then the countdown switched on as the
    // scene root does.
    void ShowCountdownAt(const char* utc)
    {
        // The clock is set before the widget is switched on, so the first text already belongs to
        // the given time. The single frame is only a millisecond long to keep the countdown from
        // moving on noticeably. The parsed time is dereferenced unchecked, so the string has to be
        // valid ISO 8601.
        clock->SetUtc(*engine::ParseIso8601(utc));
        Hud().groupWarCountdown->SetActive(true);
        Frames(1, 0.001);
    }
    void Advance(double seconds)
    {
        // Time passes in steps of a tenth, the clock first and then a frame, so each frame sees
        // the new time and no whole second is jumped over. Adding 0.5 rounds to the nearest step:
        // 29.5 seconds give 295.5, cut to 295 steps, and a product just below a whole number loses
        // none.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            clock->Advance(0.1);
            Frames(1, 0.1);
        }
    }
    void AnnounceWar(engine::DateTime at)
    {
        // Begins with the stored fixture rather than the current models, so nextGroupWar is the
        // one field that differs from it.
        engine::Json all = worldtest::ReadFixture("all");
        all["nextGroupWar"] = engine::FormatIso8601(at);
        Models::Apply({.all = worldtest::Decode<vorlApp::models::All>(all)}, Models::ApplyOrder::Answer);
    }
    // A war of the fixture's group against the Red Foxes, started `minutesAgo` before now.
    void StartWar(double minutesAgo)
    {
        // Minutes are kept as a double until the cast, so fractions are possible. The start is
        // relative to the server clock at the moment of the call, not to the test's beginning.
        const std::string start = engine::FormatIso8601(
            vorlApp::App::ServerNow() - std::chrono::duration_cast<engine::TimeSpan>(std::chrono::duration<double, std::ratio<60>>(minutesAgo)));
        ReplaceGroup([&](engine::Json& group) {
            // The fixture's group is registered, so the registration has to go when the war comes
            // in.
            group.erase("groupWarRegistration");
            group["groupWar"] = {{"warID", 9}, {"dtStart", start}, {"points", 1400}, {"opponentPoints", 95},
                {"opponent", {{"$type", "group"}, {"groupID", 88}, {"name", "Red Foxes"}, {"tag", "RF"}, {"image", "1.4.8"}}},
                {"sectors", engine::Json::array()}};
        });
    }
};

TEST_F(GroupWarHudTest, TheCountdownRunsToTheNextFullHourThenAssignsAndTriesAgainWhenStillOnlyRegistered)
{
    // Half a minute before the 15:00 slot. After 29.5 more seconds half a second is left and shows
    // as 01s, so the remaining time is rounded up.
    ShowCountdownAt("2026-05-28T14:59:30Z");
    EXPECT_EQ(TextOf(Countdown().countdown), "00m 30s");
    EXPECT_TRUE(Shown(Countdown().logo)) << "the group is registered";
    Advance(29.5);
    EXPECT_EQ(TextOf(Countdown().countdown), "00m 01s");
    // Ten seconds of assigning, each shown in whole seconds, counting down.
    std::vector<std::string> shown;
    // 95 steps are 9.5 seconds: the first half second reaches 15:00, the other nine run through
    // the pairing down to its last second. A text is stored only when it differs from the one
    // before, which leaves one entry per second shown.
    for (int i = 0; i < 95; ++i) {
        Advance(0.1);
        const std::string text = TextOf(Countdown().countdown);
        if (text.starts_with("Pairing") && (shown.empty() || shown.back() != text))
            shown.push_back(text);
    }
    EXPECT_EQ(shown.front(), "Pairing gangs... 10");
    EXPECT_EQ(shown.size(), 10u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown.back(), "Pairing gangs... 1");
    EXPECT_TRUE(Requests("refresh").empty()) << "not before the ten seconds are over";
    Advance(1);
    auto sent = Requests("refresh");
    ASSERT_EQ(sent.size(), 1u);
    // The plain success brings no new group, so the registration stands and no war has come. The
    // widget takes that as a failed assignment and counts to 16:00, with some ten seconds of the
    // hour already gone.
    Answer(sent[0].requestID, Ok());
    Frames(2);
    auto* queue = Overlay().feedback.Get();
    ASSERT_NE(queue, nullptr);
    EXPECT_TRUE(log.Contains("group: the group was not assigned to a war"));
    EXPECT_EQ(queue->QueuedCount() + (queue->OnScreen() ? 1 : 0), 1u) << "the failure is told once";
    EXPECT_TRUE(TextOf(Countdown().countdown).starts_with("59m ")) << "to the next slot: " << TextOf(Countdown().countdown);

    // An hour on from about 15:00:10 covers the 16:00 slot and the ten seconds of pairing after
    // it, so a second refresh is due.
    Advance(60 * 60);
    sent = Requests("refresh");
    ASSERT_EQ(sent.size(), 1u);
    engine::Json assigned = Edited("group", {});
    assigned.erase("groupWarRegistration");
    assigned["version"] = 99;
    Answer(sent[0].requestID, Ok(), {{"group", assigned}});
    Frames(1);
    EXPECT_FALSE(Hud().groupWarCountdown->ActiveSelf()) << "no registration left to count for";
}

TEST_F(GroupWarHudTest, AFullHourCountsAWholeHourAndALaterAnnouncedWarWins)
{
    // Exactly on the hour the target is 16:00, not the slot beginning now, so a whole hour is left
    // instead of zero.
    ShowCountdownAt("2026-05-28T15:00:00Z");
    EXPECT_EQ(TextOf(Countdown().countdown), "01h 00m");
    Hud().groupWarCountdown->SetActive(false);

    // From 28 May 15:05 to 30 May 15:05 is exactly two days. The group is still registered, yet
    // the nearer 16:00 slot is not used.
    AnnounceWar(*engine::ParseIso8601("2026-05-30T15:05:00Z"));
    ShowCountdownAt("2026-05-28T15:05:00Z");
    EXPECT_EQ(TextOf(Countdown().countdown), "02d 00h");

    Hud().groupWarCountdown->SetActive(false);
    ReplaceGroup([](engine::Json& group) { group.erase("groupWarRegistration"); });
    ShowCountdownAt("2026-05-28T15:05:00Z");
    EXPECT_TRUE(Hud().groupWarCountdown->ActiveSelf()) << "the announced war alone is counted to";
    EXPECT_FALSE(Shown(Countdown().logo)) << "without a registration";
}

TEST_F(GroupWarHudTest, HidingTheCountdownWhileAssigningSendsNoRefreshAndAWarHidesIt)
{
    // Two seconds before the slot, so three seconds later the pairing is one second old. The
    // twelve seconds spent hidden outlast the remaining nine.
    ShowCountdownAt("2026-05-28T14:59:58Z");
    Advance(3);
    EXPECT_EQ(TextOf(Countdown().countdown).rfind("Pairing gangs", 0), 0u);
    Hud().groupWarCountdown->SetActive(false);
    Advance(12);
    EXPECT_TRUE(Requests("refresh").empty());

    Hud().groupWarCountdown->SetActive(true);
    Frames(1);
    StartWar(1);
    EXPECT_FALSE(Hud().groupWarCountdown->ActiveSelf());
}

TEST_F(GroupWarHudTest, TheCountdownsTapOpensTheRegistration)
{
    ShowCountdownAt("2026-05-28T14:00:00Z");
    Countdown().OnClick();
    EXPECT_FALSE(Hud().groupWarCountdown->ActiveSelf());
    auto* page = dynamic_cast<vorlApp::social::GroupWarRegistrationPage*>(scene::ui::Window::GetInstance()->Current());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page->regText).find(scene::ui::StringExtensions::Literal("Testplayer")) != std::string::npos, true);
    EXPECT_TRUE(Shown(page->unregisterButton));
    EXPECT_FALSE(Shown(page->registerButton));
}

TEST_F(GroupWarHudTest, TheRegistrationNeedsThreeMembersAndClosesWhenTheWarStarts)
{
    ReplaceGroup([](engine::Json& group) {
        group.erase("groupWarRegistration");
        group["numMembers"] = 2;
    });
    scene::ui::Window::Show("groupWarRegistration");
    auto* page = dynamic_cast<vorlApp::social::GroupWarRegistrationPage*>(scene::ui::Window::GetInstance()->Current());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->registerButton));
    // The handler is called although its button is hidden, which shows that it checks the
    // conditions itself: it answers with a dialog and sends nothing.
    page->OnRegisterClick();
    EXPECT_EQ(DialogText(), "A gang needs at least 3 members and the right to register.");
    EXPECT_TRUE(Requests("registerForGroupWar").empty());

    // ReplaceGroup starts from the fixture again, so the member count of 2 is gone and the open
    // page offers the button without being reopened.
    ReplaceGroup([](engine::Json& group) { group.erase("groupWarRegistration"); });
    EXPECT_TRUE(Shown(page->registerButton));
    page->OnRegisterClick();
    EXPECT_EQ(Requests("registerForGroupWar").size(), 1u);
    StartWar(0);
    EXPECT_FALSE(scene::ui::Window::IsVisible()) << "a running war closes the page";
}

TEST_F(GroupWarHudTest, TheStandingsCountDownToTheWarsEndAndOpenItsDetails)
{
    // 120 minutes use up a war's whole duration. With a start 30 minutes ago, 90 are left, hence
    // 01h 30m further down.
    StartWar(120);
    Hud().groupWarStandings->SetActive(true);
    Frames(1);
    EXPECT_EQ(TextOf(Standings().warCountdown), "00m 00s") << "the war started the maximum duration ago";
    EXPECT_EQ(TextOf(Standings().myName), scene::ui::StringExtensions::Literal("[OWL]"));
    EXPECT_EQ(TextOf(Standings().opponentName), scene::ui::StringExtensions::Literal("[RF]"));
    EXPECT_EQ(TextOf(Standings().myPoints), "1,400");
    StartWar(30);
    EXPECT_EQ(TextOf(Standings().warCountdown), "01h 30m");

    Standings().OnClick();
    auto sent = Requests("getGroupWarInfo");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("warID"), "9");
    // The answer has no dtEnd, which makes this a running war, so the result window opens on the
    // details instead of the overview.
    Answer(sent[0].requestID, {{"status", "ok"},
                                  {"warInfo", {{"warID", 9}, {"dtStart", "2026-05-28T19:56:40Z"}, {"points", 1400}, {"opponentPoints", 95},
                                                  {"opponent", {{"$type", "group"}, {"groupID", 88}, {"name", "Red Foxes"}, {"tag", "RF"}}}}}});
    Frames(1);
    EXPECT_EQ(ActiveFullscreen(), "groupWarResult");
    auto* result = Overlay().fullscreenWindow->GetGameObject().GetComponentInChildren<vorlApp::social::GroupWarResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->usesFeedbackController());
    EXPECT_TRUE(Shown(result->details)) << "a running war shows its details";
    EXPECT_EQ(TextOf(result->details->myPoints),
        scene::ui::StringExtensions::Color(scene::ui::StringExtensions::Bold("1,400"), "#EBEBEB") + " | 1,000");
    result->OnHideDetailsClick();
    EXPECT_FALSE(Overlay().fullscreenWindow->IsVisible()) << "closing a running war's details closes the window";

    // The edit again starts from the fixture, which has no war, so the war set by StartWar
    // disappears with it.
    ReplaceGroup([](engine::Json& group) { group.erase("groupWarRegistration"); });
    EXPECT_FALSE(Hud().groupWarStandings->ActiveSelf()) << "no war, no standings";
}

} // namespace
} // namespace grouptest
