/*
 * Drives the popup queue through server events and checks what comes on screen, which result
 * windows open and which effects sound. Firing an event only makes something wait; a call such as
 * Show, Next, Continue or ShowInOverlay, or a button press, brings it up, so the tests fire first
 * and then move the queue. Result windows live in the overlay's fullscreen layer and popups under
 * the queue's own container, which is why the two are checked separately. Heard empties its list
 * on reading, so the order of those checks matters.
 */
#include "ui/FeedbackController.h"

#include <gtest/gtest.h>

#include "core/serverEvent/BattleReportEvent.h"
#include "core/serverEvent/BattleStartEvent.h"
#include "core/serverEvent/ClearMapEvent.h"
#include "core/serverEvent/GroupJoinedEvent.h"
#include "core/serverEvent/GroupRankChangedEvent.h"
#include "core/serverEvent/HasBeenAttackedEvent.h"
#include "core/serverEvent/QuestEvent.h"
#include "core/serverEvent/RankUpEvent.h"
#include "core/serverEvent/TransportRazziaEvent.h"
#include "engine/ui/Button.h"
#include "ui/GameController.h"
#include "ui/feedback/FeedbackFixture.h"
#include "ui/views/IBattleController.h"
#include "ui/widgets/StringExtensions.h"

namespace {

namespace events = vorlApp::core::serverEvent;
using scene::ui::FeedbackController;
using scene::ui::StringExtensions;
using Effects = std::vector<std::string>;

// Starts no battle: it reports whatever the test put in active and notes the battles it was asked
// to play. Being a component, it can sit on the same object as the scene root that points to it.
class Battles final : public engine::Component, public scene::IBattleController {
public:
    bool IsActive() const override { return active; }
    // Leaves active alone, so a playback requested here does not hold up the queue the way a
    // running battle would.
    void ShowBattlePlay(int battleID) override { played.push_back(battleID); }

    bool active = false;
    std::vector<int> played;
};

class FeedbackControllerTest : public uitest::FeedbackTest {
protected:
    static void RankUp(int rank)
    {
        events::RankUpEvent e;
        e.newRank = rank;
        e.Fire();
    }

    static void Razzia(int amount)
    {
        // The ware is fixed because the fixture has a text for beer; the amount tells two razzias
        // apart, so Razzia(2) reads "2 beer".
        events::TransportRazziaEvent e;
        e.wareType = "beer";
        e.amount = amount;
        e.Fire();
    }

    static void BattleReport(int battleID)
    {
        events::BattleReportEvent e;
        e.battle.battleID = battleID;
        e.Fire();
    }

    static void ClearMap(int iteration)
    {
        events::ClearMapEvent e;
        e.townMapStats.iteration = iteration;
        e.Fire();
    }

    // A scene root whose battle controller the test drives.
    Battles& AddBattles()
    {
        auto& object = engine::GameObject::Create("GameController");
        // Held inactive until root.battle is set, so code that runs on activation finds the battle
        // controller in place.
        object.SetActive(false);
        auto& root = object.AddComponent<scene::GameController>();
        auto& battles = object.AddComponent<Battles>();
        root.battle = &battles;
        object.SetActive(true);
        return battles;
    }

    // What the result windows were opened with: the tag and the event's number (the iteration
    // of a cleared map, the battle of a report).
    std::vector<std::string> RecordWindows()
    {
        // The opener keeps the bare tag pointer, so a tag has to outlive it; both callers below
        // pass string literals.
        auto record = [this](const char* tag) {
            FeedbackController::OpenerRegistry().Add("test", tag, [this, tag](scene::ui::OverlayController& overlay,
                                                                      const vorlApp::core::serverEvent::IServerEvent& e) {
                // Stays 0 for an event of neither kind, so a window opened with the wrong event
                // would be recorded as, say, "battleReport 0".
                int number = 0;
                if (const auto* cleared = dynamic_cast<const events::ClearMapEvent*>(&e))
                    number = cleared->townMapStats.iteration;
                if (const auto* report = dynamic_cast<const events::BattleReportEvent*>(&e))
                    number = report->battle.battleID;
                windows.push_back(std::string(tag) + " " + std::to_string(number));
                // The window really has to open: an open result window is what makes the queue
                // wait, and recording alone would let the next Show go on.
                overlay.ShowFullscreen(tag);
            });
        };
        // Four windows exist but only two get an opener; battleVictory and shop are opened by a
        // test straight through the overlay.
        for (const char* tag : {"sectorLiberation", "battleReport", "battleVictory", "shop"})
            AddResultWindow(tag);
        record("sectorLiberation");
        record("battleReport");
        return {};
    }

    // Not emptied between checks, so an expected list names all windows opened so far in the test.
    std::vector<std::string> windows;
};

TEST_F(FeedbackControllerTest, PopupsComeOneAtATimeAndSoundWhenTheyComeOnScreen)
{
    RankUp(12);
    Razzia(40);
    EXPECT_EQ(OnScreen(), "");
    EXPECT_EQ(Heard(), Effects{}) << "nothing sounds while waiting";
    EXPECT_FALSE(Queue().GetGameObject().ActiveSelf());

    FeedbackController::ShowInOverlay();
    EXPECT_EQ(OnScreen(), "RankUpFeedback");
    // rank_12 is "Major" in the fixture's texts and fills &&rank&& in rankUp.header.
    EXPECT_EQ(TextOnScreen("Box/Header"), "You are now Major!");
    EXPECT_EQ(Heard(), Effects{"feedback"});
    EXPECT_TRUE(Queue().GetGameObject().ActiveSelf());
    FeedbackController::ShowInOverlay();
    EXPECT_EQ(OnScreen(), "RankUpFeedback") << "one popup at a time";

    // Pressing the backdrop closes the popup like the next button. The click sounds before the
    // razzia popup arrives, hence "buttonClick" ahead of "feedback".
    Queue().GetGameObject().GetTransform().Find("Backdrop")->GetGameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(OnScreen(), "RazziaFeedback");
    EXPECT_EQ(Heard(), (Effects{"buttonClick", "feedback"}));
    Queue().OnNextClick();
    EXPECT_EQ(OnScreen(), "");
    EXPECT_FALSE(Queue().GetGameObject().ActiveSelf());
    // A closed popup is destroyed only when the frame ends, so the container can be counted as
    // empty only after one.
    Frames(1);
    EXPECT_EQ(Queue().showContainer->ChildCount(), 0u) << "closed popups are destroyed";
}

TEST_F(FeedbackControllerTest, TwoNextCallsInOneFrameCloseTwoPopups)
{
    RankUp(3);
    Razzia(1);
    Razzia(2);
    Queue().Show();
    engine::GameObject* first = Queue().OnScreen();
    Queue().Next();
    // The first popup is closed but not yet destroyed, so its address cannot have been reused and
    // comparing the pointers is meaningful.
    engine::GameObject* second = Queue().OnScreen();
    ASSERT_NE(second, first);
    // No frame has run since the first Next, so two closed popups now hang beside the open one.
    // Next must close the one on screen, not an older sibling: rank-up, then "1 beer", then "2
    // beer".
    Queue().Next();
    EXPECT_EQ(TextOnScreen("Box/Text"), "A razzia took " + StringExtensions::Color(StringExtensions::Bold("2 beer"), "#A33F3F") + ".");
    Queue().Show();
    EXPECT_EQ(TextOnScreen("Box/Text"), "A razzia took " + StringExtensions::Color(StringExtensions::Bold("2 beer"), "#A33F3F") + ".");
    Frames(1);
    EXPECT_EQ(Queue().showContainer->ChildCount(), 1u);
    EXPECT_EQ(Queue().QueuedCount(), 0u);
}

TEST_F(FeedbackControllerTest, NothingShowsWhileABattleRunsUntilItsStagingIsUndone)
{
    Battles& battles = AddBattles();
    battles.active = true;
    RankUp(3);
    Queue().Show();
    EXPECT_EQ(OnScreen(), "");
    battles.active = false;
    // Clearing the flag is a plain assignment that tells the queue nothing; Continue makes it look
    // again.
    Queue().Continue();
    EXPECT_EQ(OnScreen(), "RankUpFeedback");
}

TEST_F(FeedbackControllerTest, ResultWindowsGoFirstAndEachKeepsItsOwnEvent)
{
    RecordWindows();
    RankUp(3);
    // Both reports are dropped, even battle 8, which arrives after the first cleared map. The
    // rank-up fired first but waits until both map windows are done.
    BattleReport(7);
    ClearMap(1);
    BattleReport(8);
    ClearMap(2);
    Queue().Show();
    EXPECT_EQ(windows, std::vector<std::string>{"sectorLiberation 1"}) << "battle reports make way for a cleared map";
    EXPECT_EQ(OnScreen(), "");
    Queue().Show();
    EXPECT_EQ(windows.size(), 1u) << "an open result window blocks the queue";

    Queue().Next();
    EXPECT_EQ(windows, (std::vector<std::string>{"sectorLiberation 1", "sectorLiberation 2"}));
    // With no result window left, the same call closes the open one and goes straight on to the
    // waiting popup.
    Queue().Next();
    EXPECT_EQ(ActiveFullscreen(), "") << "the last result window is closed";
    EXPECT_EQ(OnScreen(), "RankUpFeedback");
    EXPECT_TRUE(Queue().FullscreenQueue().empty());
}

TEST_F(FeedbackControllerTest, BattleReportsShowInOrderAndAPlayedBattleIsDropped)
{
    RecordWindows();
    BattleReport(7);
    BattleReport(8);
    BattleReport(9);
    // No report for battle 42 is waiting, so nothing is removed; discarding 8 then takes out the
    // middle one and leaves 7 and 9.
    Queue().DiscardBattleReport(42);
    EXPECT_EQ(Queue().FullscreenQueue().size(), 3u);
    Queue().DiscardBattleReport(8);
    ASSERT_EQ(Queue().FullscreenQueue().size(), 2u);
    EXPECT_EQ(Queue().FullscreenQueue().back().battleID, 9);

    RankUp(3);
    Queue().Show();
    EXPECT_EQ(windows, std::vector<std::string>{"battleReport 7"});
    Queue().Show();
    EXPECT_EQ(windows.size(), 1u) << "an open report is not replaced by the next";
    Queue().Next();
    Queue().Next();
    EXPECT_EQ(windows, (std::vector<std::string>{"battleReport 7", "battleReport 9"}));
    EXPECT_EQ(OnScreen(), "RankUpFeedback");
}

TEST_F(FeedbackControllerTest, VictoryAndDefeatWindowsBlockTheQueueButTheShopDoesNot)
{
    RecordWindows();
    RankUp(3);
    scene::ui::OverlayController::Current()->ShowFullscreen("battleVictory");
    Queue().Show();
    EXPECT_EQ(OnScreen(), "");
    scene::ui::OverlayController::Current()->ShowFullscreen("shop");
    Queue().Show();
    EXPECT_EQ(OnScreen(), "RankUpFeedback");
    EXPECT_EQ(ActiveFullscreen(), "shop");

    scene::ui::OverlayController::Current()->ShowFullscreen("battleVictory");
    // The rank-up popup was up when this window opened. One Next leaves neither, and with nothing
    // waiting the queue's object is switched off.
    Queue().Next();
    EXPECT_EQ(ActiveFullscreen(), "") << "Next closes the result window";
    EXPECT_EQ(OnScreen(), "");
    EXPECT_FALSE(Queue().GetGameObject().ActiveSelf());
}

TEST_F(FeedbackControllerTest, AResultWindowThatCannotOpenIsLoggedAndThePopupsGoOn)
{
    // RecordWindows is not called, so the overlay has no window with the battleReport tag.
    BattleReport(7);
    RankUp(3);
    Queue().Show();
    EXPECT_TRUE(log.Contains("battleReport")) << "no battle report window in this build";
    EXPECT_EQ(OnScreen(), "");
    // The failed report used up the first Show, so a second one is needed to reach the rank-up.
    Queue().Show();
    EXPECT_EQ(OnScreen(), "RankUpFeedback");
}

TEST_F(FeedbackControllerTest, AnAttackIsShownOnlyWhileItRuns)
{
    Battles& battles = AddBattles();
    events::BattleStartEvent e;
    e.battleStart.battleID = 4712;
    // An end equal to the current time already counts as over, so the event is not queued at all.
    e.battleStart.dtEnd = vorlApp::App::ServerNow();
    e.Fire();
    EXPECT_EQ(Queue().QueuedCount(), 0u);
    e.battleStart.dtEnd = vorlApp::App::ServerNow() + std::chrono::minutes(5);
    e.Fire();
    Queue().Show();
    EXPECT_EQ(TextOnScreen("Box/Text"), StringExtensions::Literal("Vera") + ", attack!");
    EXPECT_EQ(Heard(), Effects{}) << "the warning comes silently";

    RankUp(3);
    Queue().OnScreen()->GetTransform().Find("Box/Next")->GetGameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(battles.played, std::vector<int>{4712});
    EXPECT_EQ(OnScreen(), "RankUpFeedback") << "the queue moves on; the playback pauses it";
}

TEST_F(FeedbackControllerTest, TextEventsBuildTheirMessageAndSound)
{
    struct Case {
        std::function<void()> fire;
        std::string text;
        Effects sound;
    };
    // The events the lambdas capture by reference are declared outside the table, so they are
    // still alive when the loop fires them.
    events::GroupJoinedEvent joined;
    // Tag and name carry markup on purpose: the message must show it as typed, which is why the
    // expected text wraps both in Literal.
    joined.tag = "<b>";
    joined.name = "<color=#FF0000>Reds</color>";
    events::GroupRankChangedEvent promoted;
    promoted.changeType = "promote";
    events::GroupRankChangedEvent demoted;
    demoted.changeType = "kick";
    const Case cases[] = {
        {[] { events::HasBeenAttackedEvent().Fire(); }, "Attacked, Corporal!", {"feedback"}},
        {[&] { joined.Fire(); }, "Joined " + StringExtensions::Literal("[<b>] <color=#FF0000>Reds</color>") + ".", {"newMessage"}},
        {[&] { promoted.Fire(); }, "Up to " + StringExtensions::Color("Member", "#00752A") + ".", {"victory"}},
        {[&] { demoted.Fire(); }, "Down to " + StringExtensions::Color("Member", "#A33F3F") + ".", {"defeat"}},
    };
    for (const Case& c : cases) {
        c.fire();
        // Closes the previous message and shows the new one; in the first round there is nothing
        // to close and it acts like Show.
        Queue().Next();
        EXPECT_EQ(OnScreen(), "MessageFeedback");
        EXPECT_EQ(TextOnScreen("Box/Text"), c.text);
        EXPECT_EQ(Heard(), c.sound) << c.text;
    }
}

TEST_F(FeedbackControllerTest, AnEventWithoutItsPopupIsLoggedAndTheOtherHandlersRun)
{
    // Without its template the quest popup cannot be built, which must cost one logged error and
    // not stop the other subscriber.
    Queue().templates.erase("QuestFeedback");
    int heardToo = 0;
    auto token = events::QuestEvent::On.Subscribe([&](const events::QuestEvent&) { ++heardToo; });
    events::QuestEvent().Fire();
    EXPECT_EQ(heardToo, 1);
    EXPECT_EQ(Queue().QueuedCount(), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(FeedbackControllerTest, APopupClosedThisFrameIsNotEnabledAgainWhenTheQueueShowsOnceMore)
{
    int first = 0;
    int second = 0;
    // The callbacks count how often a message is enabled. If the closed one came back with the
    // second Show, first would be 2.
    Queue().AddFeedbackMessage("first", [&] { ++first; });
    Queue().Show();
    Queue().Next();
    EXPECT_EQ(OnScreen(), "");
    Queue().AddFeedbackMessage("second", [&] { ++second; });
    Queue().Show();
    EXPECT_EQ(first, 1) << "the closed message stays under the show holder until the frame ends";
    EXPECT_EQ(second, 1);
}

} // namespace
