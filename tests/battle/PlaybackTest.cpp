/*
 * Plays recorded battles and checks when shots land, what they leave standing and when the report
 * window opens. A test usually builds a record from JSON with Record, edits it where its case
 * differs, and hands it to Watch; the edits have to come before that call. It then steps the clock
 * with Seconds and reads the result from the unit models, the name plates or the report. HitTimes
 * turns amount changes into times counted from the first turn, and OpenReport tells whether a
 * report is showing. The stage test alone needs no battle and calls BattlePlay::Advances directly.
 */
#include "BattleFixture.h"

#include "battle/BattlePartyOverlayController.h"
#include "battle/BattlePlayHud.h"
#include "battle/BattleReport.h"
#include "battle/UnitController.h"
#include "core/serverEvent/BattleReportEvent.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "engine/ui/Text.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/profiles/UserProfile.h"
#include "ui/widgets/StringExtensions.h"
#include "ui/windows/FullscreenWindowController.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using ::battle::BattlePartyType;
using ::battle::BattlePlay;
using ::battle::BattleUnitModel;

class PlaybackTest : public BattleTest {
protected:
    // The seconds after the first turn's start at which each stack lost units.
    std::map<std::string, double> HitTimes(double seconds)
    {
        // Declared before the subscriptions because the handlers write into it by reference:
        // locals are destroyed in reverse order, so the subscriptions go first.
        std::map<std::string, double> hits;
        std::vector<engine::Subscription> listening;
        for (const auto* side : {&NpcPlay().attackerUnits(), &NpcPlay().defenderUnits()})
            for (const auto& [index, unit] : *side)
                listening.push_back(unit->model()->AmountChanged.Subscribe(
                    [this, &hits](const BattleUnitModel& model, const BattleUnitModel::BattleUnitModelAmountEvent&) {
                        // try_emplace keeps the first loss of a type and ignores later ones. The
                        // key is the type alone, so a type standing on both sides would share one
                        // entry; the types in TWO_SIDES differ between the sides.
                        hits.try_emplace(model.type, Now() - _turnStart);
                    }));
        _turnStart = -1;
        // Twenty frames of 0.05 s make one second, so HitTimes(10) runs 200 frames. That span also
        // has to cover whatever passes before the first turn.
        for (int frame = 0; frame < seconds * 20; ++frame) {
            Seconds(0.05);
            // The first turn counts as started once currentIndex rises above 0. The change is seen
            // only after the frame has run, so one frame is taken off to get the frame's
            // beginning; times are therefore exact to about 0.05 s.
            if (_turnStart < 0 && NpcPlay().battlePlay()->currentIndex() > 0)
                _turnStart = Now() - 0.05;
        }
        return hits;
    }

    ::battle::BattleReport* OpenReport() const
    {
        auto* overlay = scene::ui::OverlayController::Current();
        if (!overlay || !overlay->fullscreenWindow || !overlay->fullscreenWindow->IsVisible())
            return nullptr;
        // The search may return a report that is switched off, so being found is not enough: the
        // next line also asks for its active flag and gives null otherwise.
        auto* report = overlay->fullscreenWindow->GetComponentInChildren<::battle::BattleReport>(true);
        return report && report->GetGameObject().ActiveSelf() ? report : nullptr;
    }

private:
    double _turnStart = -1;
};

// A turn row reads shooter, target, losses, and the first two are field indexes, not the values
// under "positions". Attacker places 0 and 1 become indexes 0 and 2; defender places 0, 1 and 2
// become 1, 4 and 5. So [0, 4, 12] is the trooper taking 12 from the sniper, and [5, 2, 7] the
// response taking 7 from the support.
constexpr const char* TWO_SIDES = R"({"battleID": 7, "sectorID": 3, "winner": "attacker",
    "attacker": {"$type": "user", "userID": 1001, "name": "Testplayer", "rank": 1, "image": ""},
    "defender": {"$type": "npc", "faction": "mafia"},
    "battle": {
      "attacker": {"startUnits": {"trooper": 20, "support": 10}, "positions": {"trooper": 0, "support": 1}, "boosters": ["medEvac"], "skin": "default"},
      "defender": {"startUnits": {"gunner": 10, "sniper": 20, "response": 10}, "positions": {"gunner": 0, "sniper": 1, "response": 2}, "boosters": [], "skin": "default"},
      "turns": [{"a": [[0, 4, 12], [0, 1, 3]], "d": [[5, 2, 7]]}]}})";

// Traced for 9 turns: the stage goes to 1 after one turn, stays there with three played, which is
// just a third, and goes to 2 once four are played. That puts turns 2 to 4 on stage 1 and turns 5
// to 9 on stage 2.
TEST_F(PlaybackTest, TheFormationsMoveOnAfterTheFirstTurnAndAgainPastAThird)
{
    // The stage each turn plays on, for battles of 9, 3, 2 and 1 turns.
    const std::pair<int, std::vector<int>> cases[] = {
        {9, {0, 1, 1, 1, 2, 2, 2, 2, 2}}, {3, {0, 1, 2}}, {2, {0, 1}}, {1, {0}}};
    for (const auto& [count, expected] : cases) {
        std::vector<int> stages;
        int stage = 0;
        for (int played = 0; played < count; ++played) {
            // Noted before asking to advance, so the answer given after the last turn shows up
            // nowhere in the list.
            stages.push_back(stage);
            if (BattlePlay::Advances(played + 1, count, stage))
                ++stage;
        }
        EXPECT_EQ(stages, expected) << count << " turns";
    }
}

TEST_F(PlaybackTest, ShootersFireTogetherAndAShootersShotsFollowOneSlotApart)
{
    Watch(Record(TWO_SIDES));
    const std::map<std::string, double> hits = HitTimes(10);
    // The trooper hits the sniper (12) at once and the gunner (3) one slot later; the response the
    // support (7) at the same time as the trooper's first shot.
    ASSERT_TRUE(hits.contains("sniper") && hits.contains("gunner") && hits.contains("support"));
    EXPECT_LT(hits.at("sniper"), 0.5);
    // One slot is 2.5 s; the tolerance of 0.1 allows for two frames of 0.05 s.
    EXPECT_NEAR(hits.at("gunner") - hits.at("sniper"), 2.5, 0.1);
    EXPECT_NEAR(hits.at("support"), hits.at("sniper"), 0.2);
    // What is left after the turn: sniper 20 - 12 = 8, gunner 10 - 3 = 7, support 10 - 7 = 3.
    EXPECT_EQ(NpcPlay().defenderUnits().at(4)->model()->amount(), 8);
    EXPECT_EQ(NpcPlay().defenderUnits().at(1)->model()->amount(), 7);
    EXPECT_EQ(NpcPlay().attackerUnits().at(2)->model()->amount(), 3);
    // A turn lasts as long as its longest shooter: two shots.
    EXPECT_FLOAT_EQ(NpcPlay().battlePlay()->turns().at(0).GetTurnSec(), 5.0f);
}

TEST_F(PlaybackTest, AThreeShotTurnLastsSevenAndAHalfSeconds)
{
    auto record = Record(TWO_SIDES);
    // A third shot for the trooper, at the response. The length follows the shooter with the most
    // shots, 3 * 2.5 = 7.5, and the defender's single shot runs inside that time.
    record->battle.turns[0].a.push_back({0, 5, 1});
    Watch(record);
    EXPECT_FLOAT_EQ(NpcPlay().battlePlay()->turns().at(0).GetTurnSec(), 7.5f);
}

// Bad entries are dropped one by one, and the log names the misplaced stack and both rows. The
// counts at the end show that the valid stacks and rows around them survive.
TEST_F(PlaybackTest, StacksWithoutACountOrAPlaceAndRowsWithoutActorsAreLeftOut)
{
    auto record = Record(TWO_SIDES);
    // A count without a place, a place without a count, a place off the field.
    record->battle.attacker.startUnits.InsertOrAssign("recon", 5);
    record->battle.attacker.positions.InsertOrAssign("specops", 3);
    record->battle.defender.positions.InsertOrAssign("assault2", 17);
    record->battle.defender.startUnits.InsertOrAssign("assault2", 4);
    // A shooter and a target nobody stages.
    record->battle.turns[0].a.push_back({4, 1, 2});
    // The shooter 5 is the response and does stand on the field; only the target 3 is empty. One
    // missing end is enough to drop a row.
    record->battle.turns[0].d.push_back({5, 3, 2});
    Watch(record);
    EXPECT_EQ(NpcPlay().attackerUnits().size(), 2u);
    EXPECT_EQ(NpcPlay().defenderUnits().size(), 3u);
    EXPECT_TRUE(log.Contains("the slot index 17 of assault2 is outside the field"));
    EXPECT_TRUE(log.Contains("attacker row [4, 1, 2] names no actor"));
    EXPECT_TRUE(log.Contains("defender row [5, 3, 2] names no actor"));
    // The rest plays.
    const auto turn = NpcPlay().battlePlay()->turns().at(0);
    // Plays are counted per shooter, not per row: the trooper's two valid rows make one play.
    EXPECT_EQ(turn.attackerPlays().size(), 1u);
    EXPECT_EQ(turn.defenderPlays().size(), 1u);
}

// Ownership of the units follows the player, while the name plates follow the side. With the
// player defending, ownNamePlate still carries the attacker: his name and his 20 + 10 = 30 units,
// against 10 + 20 + 10 = 40 on the other plate.
TEST_F(PlaybackTest, ADefenderSeesItsUnitsAsItsOwnAndTheAttackerOnTheLeftPanel)
{
    auto record = Record(TWO_SIDES);
    auto attacker = std::make_shared<vorlApp::models::profiles::UserProfile>();
    attacker->SetUserID(77);
    attacker->SetName("Cy");
    record->attacker = attacker;
    record->defender = vorlApp::models::Models::user();
    Watch(record);
    EXPECT_FALSE(NpcPlay().isAttacker());
    EXPECT_EQ(NpcPlay().defenderUnits().at(1)->model()->partyType, BattlePartyType::OWN);
    EXPECT_EQ(NpcPlay().attackerUnits().at(0)->model()->partyType, BattlePartyType::OPPONENT);
    auto* hud = ::battle::BattlePlayHud::Current();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->ownNamePlate->username->GetText(), scene::ui::StringExtensions::Literal("Cy"));
    EXPECT_EQ(hud->ownNamePlate->startCount(), 30);
    EXPECT_EQ(hud->opponentNamePlate->startCount(), 40);
}

TEST_F(PlaybackTest, AFinishedBattleOpensItsReportThreeSecondsAfterASideIsBeatenWithoutAnimation)
{
    auto record = Record(R"({"battleID": 8, "sectorID": 3, "winner": "attacker",
        "attacker": {"$type": "user", "userID": 1001, "name": "Testplayer", "rank": 1, "image": ""},
        "defender": {"$type": "npc", "faction": "mafia"},
        "battle": {"attacker": {"startUnits": {"trooper": 20}, "positions": {"trooper": 0}},
                   "defender": {"startUnits": {"gunner": 4}, "positions": {"gunner": 0}},
                   "turns": [{"a": [[0, 1, 9]], "d": []}]}})");
    Watch(record);
    double beaten = -1;
    double opened = -1;
    // Gives up after 400 frames, that is 20 s; a moment that was never reached stays at -1 and
    // fails the ASSERT_GE checks below.
    for (int frame = 0; frame < 20 * 20 && opened < 0; ++frame) {
        Seconds(0.05);
        if (beaten < 0 && NpcPlay().battlePlay()->state == BattlePlay::STATE::DONE)
            beaten = Now();
        if (OpenReport())
            opened = Now();
    }
    ASSERT_GE(beaten, 0);
    ASSERT_GE(opened, 0);
    // From the end of the last turn, which beat the only defender.
    EXPECT_NEAR(opened - beaten, 3.0, 0.25);
    EXPECT_FALSE(OpenReport()->animate());
    EXPECT_EQ(OpenReport()->battleID(), 8);
    // A gunner shot to -5 reads as gone.
    EXPECT_TRUE(NpcPlay().defenderUnits().at(1)->dead());
}

TEST_F(PlaybackTest, ALiveBattleWaitsForItsWinnerAndShowsTheReportOnceAnimated)
{
    auto record = Record(TWO_SIDES, 20);
    // Without a winner the record cannot settle the battle, so the result has to come from the
    // event fired further down.
    record->winner = "none";
    Watch(record);
    EXPECT_TRUE(NpcPlay().isLiveBattle());
    // Both sides still stand after the last turn: the playback goes on, then waits for the end and
    // asks for the winner.
    Seconds(30);
    std::vector<std::string> sent = Actions();
    // Exactly one request over the whole wait: it must not be repeated while the answer is
    // outstanding.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "refresh"), 1);
    EXPECT_EQ(OpenReport(), nullptr);

    vorlApp::core::serverEvent::BattleReportEvent report;
    // A copy, so setting the winner on the event leaves the watched record at "none". The copy
    // keeps battleID 7, the same battle that is being played.
    report.battle = *record;
    report.battle.winner = "attacker";
    report.Fire();
    auto* queue = scene::ui::OverlayController::Current()->feedback.Get();
    // The event first lands in the feedback queue. Checking this before time moves on gives the
    // later check for an empty queue its meaning: the entry was there and was removed.
    ASSERT_EQ(queue->FullscreenQueue().size(), 1u);
    Seconds(1);
    ASSERT_NE(OpenReport(), nullptr);
    EXPECT_TRUE(OpenReport()->animate());
    EXPECT_EQ(OpenReport()->battle()->winner, "attacker");
    // The player saw it: the report the event queued goes.
    EXPECT_TRUE(queue->FullscreenQueue().empty());
    EXPECT_EQ(Heard()["victory"], 1);
}

} // namespace
} // namespace battletest
