/*
 * Tests the achievements and medals pages of the profile window with the fixture's player. A test
 * edits the user's JSON through ReplaceUser where it needs another state, then opens the page and
 * reads the texts, sliders and colours of its tiles, or asks the page class for its sorted list
 * without opening a window. The actions sent to the server are checked too, because showing the
 * page can mark achievements as read.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/ProgressionFixture.h"
#include "progression/profile/AchievementEntity.h"
#include "progression/profile/AchievementRowEntity.h"
#include "progression/profile/AchievementScroller.h"
#include "progression/profile/AchievementsPageController.h"
#include "progression/profile/MedalsPageController.h"
#include "progression/profile/Medal.h"
#include "progression/profile/ProfilePagesController.h"
#include "progression/tutorial/Tutorial.h"

namespace {

using vorlApp::progression::AchievementEntity;
using vorlApp::progression::AchievementsPageController;
using vorlApp::progression::ProfilePagesController;

// Keeps the order of the list, since the sorting test compares positions and not just which ids
// are there.
std::vector<int> Ids(const std::vector<vorlApp::models::constants::Achievement>& list)
{
    std::vector<int> ids;
    for (const auto& a : list)
        ids.push_back(a.acvID);
    return ids;
}

// The fixture's players' achievements: 4 finished (stage 2 of 3), 5 in progress (150 of 100 to
// 200), 6 never started, with one coin reward for every stage.
class AchievementsTest : public progressiontest::ProgressionTest {
protected:
    AchievementsTest()
    {
        // Done in the constructor, so the preferences are in place before a test body opens the
        // window.
        for (const std::string& step : vorlApp::tutorial::Tutorial::StepNames())
            engine::Preferences::Instance().SetInt(step, 1);
    }

    ProfilePagesController& Window() { return Fullscreen<ProfilePagesController>(ProfilePagesController::TAG); }

    AchievementsPageController& Open()
    {
        // The window has to be shown first, because Window() looks it up by the same tag. The
        // frames run before the page is returned, so that callers read it after it has been
        // updated.
        Layer().Show(ProfilePagesController::TAG);
        Window().ShowAchievements(nullptr);
        Frames(2);
        return *Window().achievements.Get();
    }

    // The tile showing that achievement.
    AchievementEntity& Tile(int acvID)
    {
        // Tiles carry no id to search by here, so they are found by their localized title:
        // achievement 5 is the tile whose title equals the text of "acv_5_title". Two achievements
        // with the same title could not be told apart.
        engine::GameObject& content = Window().achievements->acvScroller->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            auto* row = content.GetChild(i).GetComponent<vorlApp::progression::AchievementRowEntity>();
            if (!row || !content.GetChild(i).ActiveSelf())
                continue;
            // A row has two places, and the right one may be empty or hidden. Inactive tiles are
            // passed over, so a hidden one with a matching title is not returned.
            for (AchievementEntity* tile : {row->left.Get(), row->right.Get()})
                if (tile && tile->GetGameObject().ActiveSelf() && tile->_textTitle->GetText() == vorlApp::models::Localization::Get("acv_" + std::to_string(acvID) + "_title"))
                    return *tile;
        }
        // Throwing fails the calling test with the id in the message, and spares callers a null
        // check on the returned reference.
        throw std::runtime_error("no tile of achievement " + std::to_string(acvID));
    }
};

TEST_F(AchievementsTest, FinishedComeFirstLatestOnTopThenStartedThenNeverStarted)
{
    // Achievement 6 becomes finished on June 2, a day after 4, so it has to move ahead of 4, while
    // 5 is still in progress and comes last.
    ReplaceUser([](engine::Json& user) {
        user["achievements"]["6"] = {{"acvID", 6}, {"stage", 1}, {"progress", 0}, {"offset", 0}, {"required", 0},
            {"dtDone", "2025-06-02T08:00:00Z"}};
    });
    EXPECT_EQ(Ids(AchievementsPageController::SortedAchievements()), (std::vector<int>{6, 4, 5})) << "only players' achievements";
    // Without "dtDone" achievement 4 is no longer finished but started, which puts it in one group
    // with 5. Erasing 6 makes it never started again.
    ReplaceUser([](engine::Json& user) {
        user["achievements"].erase("6");
        user["achievements"]["4"].erase("dtDone");
        user["achievements"]["4"]["progress"] = 3;
    });
    EXPECT_EQ(Ids(AchievementsPageController::SortedAchievements()), (std::vector<int>{4, 5, 6})) << "two started: by id";
}

TEST_F(AchievementsTest, TilesShowProgressOfTheStageAndWhatTheNextPays)
{
    Open();
    AchievementEntity& started = Tile(5);
    // The slider covers the current stage alone: from 100 to 200 is a length of 100, and a
    // progress of 150 stands at 50. The text beside it shows the full numbers, 150 / 200.
    EXPECT_FLOAT_EQ(started._progress->MaxValue(), 100);
    EXPECT_FLOAT_EQ(started._progress->Value(), 50) << "half full";
    EXPECT_EQ(started._textProgress->GetText(), "150 / 200");
    EXPECT_EQ(started._textRewardVal->GetText(), "4");

    AchievementEntity& finished = Tile(4);
    EXPECT_FLOAT_EQ(finished._progress->Value(), finished._progress->MaxValue());
    EXPECT_EQ(finished._textProgress->GetText(), "10") << "the threshold of its stage";
    EXPECT_EQ(finished._textDescription->GetText(), "Visit 10 towns") << "the following stage, clamped to the last";
    EXPECT_EQ(finished._textDate->GetText(), "6/1/2025");

    AchievementEntity& never = Tile(6);
    EXPECT_EQ(never._textProgress->GetText(), "0 / 3");
    EXPECT_FLOAT_EQ(never._progress->Value(), 0);
    EXPECT_EQ(never._textRewardScore->GetText(), "1 point");
    EXPECT_EQ(never._textRewardVal->GetText(), "15") << "one coin reward serves every stage";

    auto& scroller = *Window().achievements->acvScroller.Get();
    // Two tiles fit in a row, so three achievements need two rows.
    EXPECT_EQ(scroller.Rows(), 2) << "three achievements: the last row holds one";
}

TEST_F(AchievementsTest, AFinishedStagePastTheEndKeepsTheLastStage)
{
    // The score must stay at the 45 / 72 that the summary test expects for the unedited player: a
    // stage number past the last one adds no points.
    ReplaceUser([](engine::Json& user) { user["achievements"]["4"]["stage"] = 3; });
    AchievementsPageController& page = Open();
    AchievementEntity& finished = Tile(4);
    EXPECT_EQ(finished._textProgress->GetText(), "10");
    EXPECT_EQ(finished._textRewardScore->GetText(), "20 points");
    EXPECT_EQ(finished._textRewardVal->GetText(), "5");
    EXPECT_EQ(page.progressScoreText->GetText(), "Score: 45 / 72");
}

TEST_F(AchievementsTest, TheSummaryCountsFinishedAchievementsStagesAndScore)
{
    AchievementsPageController& page = Open();
    // Of the three achievements only 4 is finished; 5 is in progress and 6 was not started.
    EXPECT_EQ(page.progressAcvText->GetText(), "Achievements: 1 / 3");
    EXPECT_EQ(page.progressStagesText->GetText(), "Stages: 3 / 8");
    EXPECT_EQ(page.progressScoreText->GetText(), "Score: 45 / 72");
}

TEST_F(AchievementsTest, ShowingThePageMarksTheAchievementsReadWhileSomeAreUnread)
{
    Open();
    EXPECT_EQ(Actions(), (std::vector<std::string>{"markAchievementsRead"}));
    // With nothing unread, leaving for the profile page and coming back shows the achievements
    // anew, and this time no request may go out.
    ReplaceUser([](engine::Json& user) { user["numUnreadAchievements"] = 0; });
    Window().ShowProfile(nullptr);
    Window().ShowAchievements(nullptr);
    EXPECT_TRUE(Actions().empty());
}

TEST_F(AchievementsTest, MedalTilesAreOpaqueBelowThePlayersRegion)
{
    ReplaceUser([](engine::Json& user) { user["iteration"] = 5; });
    Layer().Show(ProfilePagesController::TAG);
    Window().ShowMedals(nullptr);
    Frames(1);
    const auto& medals = Window().medals->Medals();
    // An ASSERT, because medals[31] is read below and must exist.
    ASSERT_EQ(medals.size(), 32u);
    // The limit itself is excluded: in region 5, medal 4 is opaque and medal 5 is drawn at a
    // quarter.
    for (const auto& medal : medals)
        EXPECT_FLOAT_EQ(medal->image->GetColor().a, medal->medalID < 5 ? 1.0f : 0.25f) << medal->medalID;
    EXPECT_EQ(medals[31]->title->GetText(), "Borderlands");
}

} // namespace
