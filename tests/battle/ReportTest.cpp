/*
 * Checks how a finished battle is reported: the title, the revenge offer and the loot in the
 * report window, and the state icon and read marks in the list of battles. The title and icon
 * rules are run as tables against GetResultText and StateIndex, which need no open window. The
 * other tests open a window, let a few frames pass and read its widgets. LostDuel supplies a
 * defeat of any age, so the report and the list row can be held to the same time limit.
 */
#include "BattleFixture.h"

#include "battle/BattleEntry.h"
#include "battle/BattleReport.h"
#include "battle/BattleReportsPage.h"
#include "battle/CannedBattle.h"
#include "core/serverEvent/BattleReportEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/User.h"
#include "models/profiles/UserProfile.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/widgets/ResourceEntity.h"
#include "ui/windows/FullscreenWindowController.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using ::battle::BattleEntry;
using ::battle::BattleReport;
using vorlApp::core::actions::GetBattleInfoResult;
using vorlApp::core::actions::GetBattlesBattleEntry;

class ReportTest : public BattleTest {
protected:
    // Dereferences without a check, so it may only be called once the fullscreen window holds a
    // report. One that is switched off is found too, which is why tests ask for ActiveSelf
    // themselves.
    BattleReport& Report()
    {
        return *scene::ui::OverlayController::Current()->fullscreenWindow->GetComponentInChildren<BattleReport>(true);
    }
    // A duel the player defended and lost, ended `ago` seconds ago (revenge lasts 86400 s).
    std::shared_ptr<GetBattleInfoResult> LostDuel(double ago)
    {
        auto battle = ::battle::CannedBattle::Make({.sectorID = 500, .winner = "attacker"});
        auto attacker = std::make_shared<vorlApp::models::profiles::UserProfile>();
        attacker->SetUserID(8);
        attacker->SetName("Cy");
        battle->attacker = attacker;
        battle->defender = vorlApp::models::Models::user();
        // Measured back from the server clock, in whole milliseconds: 600 gives 600000 ms, ten
        // minutes ago.
        battle->dtEnd = vorlApp::core::ServerClock::Now() - std::chrono::milliseconds(static_cast<long long>(ago * 1000));
        battle->battle.loot = vorlApp::models::types::Ware(150, 3, 0, 0, 0);
        // Rank points and medevac are deliberately above zero: when the report hides their lines,
        // it is because the player defended, not because there was nothing to show.
        battle->battle.rankPoints = 12;
        battle->battle.medEvac = 4;
        return battle;
    }
};

TEST_F(ReportTest, TheTitleFollowsTheKindOfBattleAndTheSideThePlayerWasOn)
{
    struct Case {
        int sectorID;
        bool attacked;
        bool won;
        const char* key;
    };
    // Each row gives sector, whether the player attacked, whether he won, and the expected key.
    // The side matters only for some kinds: defending in 205 still gives the group war title,
    // while defending in 500 or 42 gives the defense title. The result is a localization key, not
    // the translated text.
    const Case cases[] = {
        {205, false, true, "battle.result.groupWarWin.text"},   {1003, true, false, "battle.result.challengeLose.text"},
        {500, true, true, "battle.result.duelWin.text"},         {500, false, false, "battle.result.defenseLose.text"},
        {501, true, false, "battle.result.revengeLose.text"},    {3, true, true, "battle.result.win.text"},
        {705, true, true, "battle.result.outpostWin.text"},      {605, true, false, "battle.result.transportLose.text"},
        {300, true, true, "battle.result.halloweenWin.text"},    {42, true, true, "battle.result.genericWin.text"},
        {42, false, true, "battle.result.defenseWin.text"},
    };
    for (const Case& c : cases) {
        GetBattleInfoResult battle;
        battle.sectorID = c.sectorID;
        EXPECT_EQ(BattleReport::GetResultText(battle, c.attacked, c.won), c.key) << c.sectorID;
    }
    // Sector 42 belongs to no known kind. An attacker gets the generic title, and the miss is
    // logged with the sector and both flags.
    EXPECT_TRUE(log.Contains("GetResultText() failed for sectorID = 42, playerIsAttacker = True, playerIsWinner = True"));
}

TEST_F(ReportTest, ALostDefendedDuelOffersRevengeWhileItsTimeLastsAndShowsTheLootLost)
{
    auto* overlay = scene::ui::OverlayController::Current();
    const auto recent = LostDuel(600);
    overlay->ShowFullscreen<BattleReport>(BattleReport::TAG, [&](BattleReport& report) { report.Init(*recent, false); });
    Frames(1, 0.05);
    EXPECT_TRUE(Report().startRevenge->GetGameObject().ActiveSelf());
    EXPECT_EQ(Report().resultText->GetText(), vorlApp::models::Localization::Get("battle.result.defenseLose.text"));
    EXPECT_TRUE(Report().defeat->ActiveSelf());
    EXPECT_FALSE(Report().victory->ActiveSelf());
    // A defender's loot goes negative; no rank points and no medevac line for a defender.
    EXPECT_EQ(Report().money->GetComponentInChildren<engine::Text>()->GetText().front(), '-');
    EXPECT_FALSE(Report().rankPoints->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Report().medEvacResult->GetGameObject().ActiveSelf());
    EXPECT_EQ(Heard().count("defeat"), 0u) << "not animated: no sound";

    // 90000 s is an hour past the 86400 s limit. Init runs again on the report that is already
    // open, so it has to switch off the button the first call switched on.
    const auto old = LostDuel(90000);
    Report().Init(*old, false);
    EXPECT_FALSE(Report().startRevenge->GetGameObject().ActiveSelf());

    // The list row must agree with the report about the limit: with the end time of the recent
    // duel it gets icon 7, with that of the old one icon 0. Nothing else in the row changes
    // between the two checks.
    GetBattlesBattleEntry row;
    row.battleID = 9;
    row.sectorID = 500;
    row.role = "defender";
    row.result = "lose";
    row.dtEnd = recent->dtEnd;
    EXPECT_EQ(BattleEntry::StateIndex(row), 7);
    row.dtEnd = old->dtEnd;
    EXPECT_EQ(BattleEntry::StateIndex(row), 0);
}

TEST_F(ReportTest, RowIconsFollowTheRulesInOrderAndAStateNoRuleKnowsShowsNone)
{
    struct Case {
        const char* role;
        const char* result;
        int sectorID;
        int battleID;
        int revengeID;
        int icon;
    };
    // For a lost defense the two IDs decide: battle 5 with revenge 9 gives 0, battle 9 with
    // revenge 5 gives 8, and a revenge ID of -1 gives 9. For an attacker the sector goes first: a
    // win is 5 in 205 and 10 in 1002, and only in a plain sector like 3 does it fall through to 3.
    // An unknown role and result end at -1, no icon.
    const Case cases[] = {
        {"defender", "lose", 3, 5, -1, 9}, {"defender", "lose", 3, 5, 9, 0}, {"defender", "lose", 3, 9, 5, 8},
        {"defender", "win", 3, 5, 0, 2},   {"defender", "win", 3, 9, 5, 9},  {"attacker", "win", 205, 1, 0, 5},
        {"attacker", "lose", 205, 1, 0, 6}, {"attacker", "win", 1002, 1, 0, 10}, {"attacker", "lose", 1002, 1, 0, 11},
        {"attacker", "lose", 3, 1, 0, 1},  {"attacker", "win", 3, 1, 0, 3},  {"attacker", "none", 3, 1, 0, 4},
        {"spectator", "draw", 3, 1, 0, -1},
    };
    for (const Case& c : cases) {
        GetBattlesBattleEntry row;
        row.role = c.role;
        row.result = c.result;
        row.sectorID = c.sectorID;
        row.battleID = c.battleID;
        row.revengeID = c.revengeID;
        EXPECT_EQ(BattleEntry::StateIndex(row), c.icon) << c.role << " " << c.result << " " << c.sectorID;
    }
}

TEST_F(ReportTest, TheListAsksForTheBattlesAtEveryOpeningAndMarksThemReadOnce)
{
    // Set once, before both openings, so that there is something unread to mark.
    Replace<vorlApp::models::User>("user", [](engine::Json& user) { user["numUnreadBattles"] = 2; });
    for (int opening = 0; opening < 2; ++opening) {
        scene::ui::Window::Show(::battle::BattleReportsPage::COLLECTION_TAG);
        Frames(2, 0.05);
        std::vector<std::string> actions;
        // Taking the requests empties the list, so the second round sees only what the second
        // opening sent. The empty array also shows that marking as read does not depend on any row
        // being listed.
        for (const auto& sent : TakeRequests()) {
            actions.push_back(sent.action);
            Answer(sent.requestID, {{"status", "ok"}, {"battles", engine::Json::array()}});
        }
        // Compares the whole list, so order counts, and a repeated or additional request fails as
        // well.
        EXPECT_EQ(actions, (std::vector<std::string>{"getBattles", "markBattlesRead"})) << opening;
        Frames(2, 0.05);
        // The page has to be closed, with a second for it to go, or the next Show would not be a
        // new opening.
        scene::ui::Window::Hide(false);
        Seconds(1);
    }
}

TEST_F(ReportTest, AReportTheServerQueuedShowsStillAndHandsTheQueueOnWhenClosed)
{
    vorlApp::core::serverEvent::BattleReportEvent event;
    event.battle = *::battle::CannedBattle::Make({.sectorID = 3, .winner = "attacker"});
    event.Fire();
    auto* queue = scene::ui::OverlayController::Current()->feedback.Get();
    // Here the queue itself brings up the report, with no playback before it, and such a report
    // comes without animation.
    queue->Show();
    Frames(2, 0.05);
    ASSERT_TRUE(Report().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Report().animate());
    EXPECT_EQ(Report().battleID(), event.battle.battleID);
    EXPECT_EQ(Report().resultText->GetText(), vorlApp::models::Localization::Get("battle.result.win.text"));
    // The event was the only entry in the queue, so handing on after closing finds nothing to show
    // and the window has to disappear.
    Report().closeButton->OnClick().Invoke();
    Frames(2, 0.05);
    EXPECT_FALSE(scene::ui::OverlayController::Current()->fullscreenWindow->IsVisible());
}

} // namespace
} // namespace battletest
