/*
 * Checks the challenge window and the rules behind it. The first tests call the static rules
 * directly: how the enemy is placed, how units are tinted and how far a rank has come. The others
 * set the number of beaten levels in the user record, open the window and read its level, awards
 * and ranking, with the ranking answer supplied by hand. One more test draws the window to image
 * files when a directory is given.
 */
#include "social/SocialPageFixture.h"

#include "engine/render/OffscreenRenderBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "social/challenge/Challenge.h"
#include "social/challenge/ChallengeAwardEntry.h"
#include "social/challenge/ChallengeUnit.h"
#include "social/ranking/RankingChallengeEntry.h"
#include "ui/OverlayController.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace worldtest {
namespace {

using vorlApp::social::Challenge;
using vorlApp::social::ChallengeUnit;

TEST(ChallengeRules, TheEnemyTakesTheBestCoverByCountThenName)
{
    // Slots by effect value, ties by the higher slot number: 3 (2.0), 5 and 1 (1.0), 0 (0.5).
    const std::vector<vorlApp::models::constants::UnitPosition> slots = {{0, 0.5}, {1, 1.0}, {3, 2.0}, {5, 1.0}};
    // Counts belong to types by index, so type "d" has 0 here and is left out of the units as well
    // as the positions.
    const std::vector<std::string> types = {"a", "b", "c", "d"};
    // By count the types come as b 20, c 20, a 10 and take the slots 3, 5 and 1 in turn. Slot 0,
    // the weakest, stays empty.
    const auto [units, positions] = Challenge::Enemy({10, 20, 20, 0}, types, slots);
    EXPECT_EQ(units, (Challenge::Counts{{"a", 10}, {"b", 20}, {"c", 20}}));
    // b and c tie at 20: b first.
    EXPECT_EQ(*positions.Find("b"), 3);
    EXPECT_EQ(*positions.Find("c"), 5);
    EXPECT_EQ(*positions.Find("a"), 1);

    // More types than slots, and counts past the defense types, are left out.
    const auto [few, fewPositions] = Challenge::Enemy({1, 2, 3, 4, 5}, types, {{0, 1.0}});
    // The fifth count has no type and falls away. Of the other four, d has the most with 4 and
    // takes the single slot; a, b and c are then missing from the units too, so no unit stands
    // without a position.
    EXPECT_EQ(few, (Challenge::Counts{{"d", 4}}));
    EXPECT_EQ(*fewPositions.Find("d"), 0);
}

TEST(ChallengeRules, UnitTintsFollowTheLevelsAverage)
{
    EXPECT_EQ(ChallengeUnit::Tint(20, 20), engine::Color::WHITE);
    // Below the average the red part shrinks to the ratio, 10 / 20 = 0.5, while green stays high.
    const engine::Color low = ChallengeUnit::Tint(10, 20);
    EXPECT_FLOAT_EQ(low.r, 0.5f);
    EXPECT_GT(low.g, 0.9f);
    // Above the average red stays full and green shrinks by the excess: 30 is half an average over
    // 20, so half of the green is left.
    const engine::Color high = ChallengeUnit::Tint(30, 20);
    EXPECT_FLOAT_EQ(high.r, 1.0f);
    EXPECT_NEAR(high.g, 0.92156863f / 2, 1e-5);
    // An average of 0 (for instance counts 0,0,0,0,0,3) compares nothing.
    EXPECT_EQ(ChallengeUnit::Tint(3, 0), engine::Color::WHITE);
}

TEST(ChallengeRules, RankProgress)
{
    struct Case {
        int rank, points;
        std::vector<int> thresholds;
        float fill;
        std::string text;
    };
    // The fill is a percentage of the span between two thresholds, not of the total points. At
    // rank 1 with 175 points the span runs from 100 to 250: 175 - 100 = 75 of 150, which is 50.
    // Rank 0 starts from 0. When the rank has no next threshold, or the span is 0, the bar is full
    // and nothing is divided.
    for (const Case& c : std::vector<Case>{
             {0, 40, {100, 250, 500}, 40, "40 / 100"},
             {1, 175, {100, 250, 500}, 50, "75 / 150"},
             {3, 620, {100, 250, 500}, 100, "120"},   // the highest rank: the points above the last threshold
             {0, 40, {}, 100, "40"},                  // no thresholds at all
             {1, 100, {100, 100}, 100, "0 / 0"},      // a rank of no span
         }) {
        const auto [fill, text] = Challenge::RankProgress(c.rank, c.points, c.thresholds);
        EXPECT_FLOAT_EQ(fill, c.fill) << c.rank << " " << c.points;
        EXPECT_EQ(text, c.text) << c.rank << " " << c.points;
    }
}

class ChallengeTest : public SocialPageTest {
protected:
    // The frames give the window time to be created and filled. A missing window throws here, so
    // the tests can use the reference without a check.
    Challenge& Open()
    {
        scene::ui::OverlayController::Current()->ShowFullscreen(Challenge::TAG);
        Frames(3, 0.05);
        auto windows = scene::ui::OverlayController::Current()->GetComponentsInChildren<Challenge>(true);
        if (windows.empty())
            throw std::runtime_error("no challenge window");
        return *windows.front();
    }
    // Takes the number of levels beaten, not the level to play: the highest open level is one
    // more, up to the last one there is. The frame lets an open window react to the new record.
    void Level(int beaten)
    {
        ApplyWorld([beaten](engine::Json& user) { user["challengeLevel"] = beaten; });
        Frames(1);
    }
    // Joins type and amount of each award in the order of the container, so one comparison covers
    // which awards are shown, their amounts and their order.
    static std::vector<std::string> Awards(Challenge& window)
    {
        std::vector<std::string> shown;
        for (auto* award : window.awardContainer->GetComponentsInChildren<vorlApp::social::ChallengeAwardEntry>())
            shown.push_back(award->type() + " " + award->amountText->GetText());
        return shown;
    }
};

TEST_F(ChallengeTest, TheLevelFollowsTheMaximumOnlyWhenTheShownLevelIsWon)
{
    Level(0);
    auto& window = Open();
    EXPECT_EQ(window.GetMaxLevel(), 1);
    EXPECT_EQ(window.level(), 1);
    EXPECT_EQ(window.levelText->GetText(), vorlApp::models::Localization::Get("challenge.level", {"level", 1}));
    // Level 1 was on show and is now beaten, so the window moves on to 2 by itself.
    Level(1);
    EXPECT_EQ(window.level(), 2);
    // Moving the slider counts as the player's choice. When level 2 is beaten next, the window
    // must not pull the player away from level 1.
    window.levelSlider->SetValue(1);
    EXPECT_EQ(window.level(), 1);
    // A lower level won: the chosen level stays.
    Level(2);
    EXPECT_EQ(window.level(), 1);
    // All six beaten: the last level is the most there is.
    Level(6);
    EXPECT_EQ(window.GetMaxLevel(), 6);
    // A level above the maximum is cut down to it.
    window.SetLevel(9);
    EXPECT_EQ(window.level(), 6);
}

TEST_F(ChallengeTest, AwardsBelowTheMaximumShowOnlyPointsAndUnknownMoney)
{
    // Two beaten levels make 3 the maximum. Level 3 shows all its awards, while level 1, already
    // beaten, drops the coins and hides the amount of money behind a question mark.
    Level(2);
    auto& window = Open();
    EXPECT_EQ(window.level(), 3);
    EXPECT_EQ(Awards(window), (std::vector<std::string>{"exp 30", "money 200", "coin 3"}));
    window.SetLevel(1);
    EXPECT_EQ(Awards(window), (std::vector<std::string>{"exp 10", "money ?"}));
    // The fixture's level 3 has 10, 20 and 30 of the first three of six types: an average of 10.
    window.SetLevel(3);
    EXPECT_EQ(window.units[0]->unitNumText->GetText(), "10");
    EXPECT_EQ(window.units[0]->unitIconImage->GetColor(), engine::Color::WHITE);
    // 10 equals the average and leaves the icon white; 30 is three times as much and must be
    // tinted.
    EXPECT_EQ(window.units[2]->unitIconImage->GetColor(), ChallengeUnit::Tint(30, 10));
}

TEST_F(ChallengeTest, StartSendsNothingButStagesTheLevelAndTheRankingFillsItsRows)
{
    Level(0);
    auto& window = Open();
    auto sent = TakeRequests();
    ASSERT_FALSE(sent.empty());
    // Opening may send other requests as well, so the one for the ranking is looked for at the end
    // of the list.
    EXPECT_EQ(sent.back().action, "getChallengeOverview");
    EXPECT_TRUE(window.rankingLoadingContainer->ActiveSelf());
    // Builds one ranking row as the server sends it; the score falls as the position number rises.
    const auto row = [](int position, const std::string& name, int userID) {
        return engine::Json{{"$type", "userRank"}, {"userID", userID}, {"name", name}, {"rank", 2}, {"image", ""},
                            {"position", position}, {"score", 100 - position}, {"challengeRank", 27}};
    };
    const int me = vorlApp::models::Models::user()->userID();
    // Both lists are shorter than the rows the window has, so the spare third rows must be hidden.
    // The player's own row is recognised by the user ID, not by the name, and is the one with the
    // background.
    Answer(sent.back().requestID, {{"status", "ok"}, {"topPlayersRanking", {row(1, "A", 1), row(2, "B", 2)}},
                                   {"myRangeRanking", {row(11, "C", 3), row(12, "Me", me)}}});
    Frames(2, 0.05);
    EXPECT_FALSE(window.rankingLoadingContainer->ActiveSelf());
    EXPECT_TRUE(window.rankingTopThree[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window.rankingTopThree[2]->GetGameObject().ActiveSelf());
    EXPECT_EQ(window.rankingMyRange[0]->textChallengeRank->GetText(), "27");
    EXPECT_FALSE(window.rankingMyRange[0]->backgroundImage->ActiveSelf());
    EXPECT_TRUE(window.rankingMyRange[1]->backgroundImage->ActiveSelf());
    EXPECT_FALSE(window.rankingMyRange[2]->GetGameObject().ActiveSelf());
}

TEST_F(ChallengeTest, WithoutLevelsNothingIsDrawnAndStartIsOff)
{
    engine::Json con = ReadFixture("con");
    // Empty units leave no level to play, and empty ranks lead to the full rank bar of 100
    // described in the rank rules above.
    con["challengeUnits"] = engine::Json::array();
    con["challengeRanks"] = engine::Json::array();
    con["version"] = 99;
    Models::Apply({.con = Decode<vorlApp::models::Constants>(con)}, Models::ApplyOrder::Answer);
    auto& window = Open();
    EXPECT_EQ(window.GetMaxLevel(), 0);
    EXPECT_EQ(window.level(), 0);
    EXPECT_FALSE(window.startButton->IsInteractable());
    EXPECT_FLOAT_EQ(window.rankSlider->Value(), 100);
    // Called directly, past the disabled button: the handler has to refuse by itself and write the
    // reason to the log.
    window.OnStartButtonClick();
    EXPECT_TRUE(log.Contains("challenge: the rules hold no levels"));
}

// With VORL_SCREENSHOTS=DIR: the window at two sizes, for a person to look at.
TEST_F(ChallengeTest, Screenshots)
{
    const char* dir = std::getenv("VORL_SCREENSHOTS");
    if (!dir)
        GTEST_SKIP() << "VORL_SCREENSHOTS is not set";
    // Level 3 becomes the one shown, so the picture contains the complete set of awards.
    Level(2);
    Open();
    auto sent = TakeRequests();
    ASSERT_FALSE(sent.empty());
    engine::Json top = engine::Json::array();
    const char* names[] = {"Lone Wolf", "Iron Mae", "Dusty", "Sal", "Ruby", "Testplayer", "Mugsy", "Ace"};
    // The first three entries take the positions 1 to 3 and the other five the positions 10 to 14,
    // so the two lists do not join up. Scores fall from 900 to 480 in steps of 60, and entry 5 has
    // a user ID of its own, 1001.
    for (int i = 0; i < 8; ++i)
        top.push_back({{"$type", "userRank"}, {"userID", i == 5 ? 1001 : 3000 + i}, {"name", names[i]}, {"rank", 2}, {"image", "1.2.3.0.4.5.2.1.0.1"},
                       {"position", i < 3 ? i + 1 : i + 7}, {"score", 900 - i * 60}, {"challengeRank", 37 - i * 4}});
    Answer(sent.back().requestID, {{"status", "ok"}, {"topPlayersRanking", engine::Json(top.begin(), top.begin() + 3)},
                                   {"myRangeRanking", engine::Json(top.begin() + 3, top.end())}});
    // The file name holds only the width, so two sizes of equal width would overwrite each other.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
        // Lives for one pass of the loop, so each size gets its own target. The frames after it
        // let the window adapt to that size before it is drawn. Only the saving is checked, not
        // the picture.
        engine::OffscreenRenderBackend offscreen(w, h);
        Frames(4);
        offscreen.RenderFrame();
        EXPECT_TRUE(offscreen.SaveScreenshot(std::string(dir) + "/challenge-" + std::to_string(w) + ".png"));
    }
}

} // namespace
} // namespace worldtest
