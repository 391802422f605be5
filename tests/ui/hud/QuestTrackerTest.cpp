/*
 * Feeds quests to the HUD's quest tracker and checks its hint, its objective lines and its tap.
 * Quest() makes quests with a chosen number of finished objectives, SetData() hands them over by
 * pointer, and ShownLines() counts the lines left active. The tracker has a fixed number of lines
 * that are reused from quest to quest, so both too many and too few objectives are tried.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/CapturedLog.h"
#include "ui/UiTest.h"
#include "ui/feedback/FeedbackFixture.h"
#include "ui/hud/QuestTracker.h"
#include "ui/hud/QuestTrackerObjective.h"
#include "ui/widgets/Widgets.h"

namespace {

using scene::ui::QuestTracker;
using scene::ui::QuestTrackerObjective;
using vorlApp::models::User;

// The first `done` objectives get progress 2 of 2, the rest 1 of 2. IDs count up from 100 to match
// the questObjective texts of the fixture, which cover four objectives.
User::UserQuest Quest(int objectives, int done)
{
    User::UserQuest quest;
    quest.questID = 10;
    for (int i = 0; i < objectives; ++i) {
        User::UserQuest::QuestObjective objective;
        objective.objectiveID = 100 + i;
        objective.required = 2;
        objective.progress = i < done ? 2.0f : 1.0f;
        quest.objectives.push_back(objective);
    }
    return quest;
}

class QuestTrackerTest : public uitest::FeedbackTest {
protected:
    QuestTrackerTest() : tracker(QuestTracker::Build(scene::ui::widgets::ScreenCanvas("Hud")))
    {
        ApplyTexts({{"questObjective.100", "Win &&progress&& of &&required&&"}, {"questObjective.101", "Build"},
            {"questObjective.102", "Train"}, {"questObjective.103", "Trade"}});
        // The tracker is built in the initialiser list, but its parent is activated only after the
        // texts are applied.
        tracker.GetGameObject().Parent()->SetActive(true);
        Frames(1);
    }

    int ShownLines() const
    {
        int shown = 0;
        for (const auto& line : tracker.objectives)
            shown += line->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }

    QuestTracker& tracker;
};

TEST_F(QuestTrackerTest, WithoutATrackedQuestOnlyTheHintShows)
{
    // A null quest is the way to say that nothing is tracked.
    tracker.SetData(nullptr);
    EXPECT_TRUE(tracker.noTrackingHint->ActiveSelf());
    EXPECT_EQ(ShownLines(), 0);
}

TEST_F(QuestTrackerTest, ItShowsAsManyObjectivesAsItHasLinesMarkedDoneOrOpen)
{
    const User::UserQuest quest = Quest(4, 1);
    tracker.SetData(&quest);
    EXPECT_FALSE(tracker.noTrackingHint->ActiveSelf());
    // Asserted, not just expected, because the lines are indexed below.
    ASSERT_EQ(ShownLines(), QuestTracker::LINE_COUNT) << "four objectives, three lines";
    QuestTrackerObjective& first = *tracker.objectives[0].Get();
    // The placeholders are filled from the objective, and the float progress 2.0 is written
    // without decimals.
    EXPECT_EQ(first.description->GetText(), "Win 2 of 2");
    EXPECT_EQ(first.description->GetColor(), QuestTrackerObjective::COLOR_DONE);
    EXPECT_TRUE(first.done->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.wip->GetGameObject().ActiveSelf());
    QuestTrackerObjective& second = *tracker.objectives[1].Get();
    EXPECT_EQ(second.description->GetColor(), QuestTrackerObjective::COLOR_WIP);
    EXPECT_TRUE(second.wip->GetGameObject().ActiveSelf());

    // Three lines are active from the quest before, so two of them have to be switched off again
    // for a single objective.
    const User::UserQuest shorter = Quest(1, 0);
    tracker.SetData(&shorter);
    EXPECT_EQ(ShownLines(), 1) << "lines of a longer quest before are hidden";
}

TEST_F(QuestTrackerTest, ATapOpensTheQuestsWindow)
{
    // The capture starts before the tap so that the window's message falls into it.
    testing_support::CapturedLog log;
    tracker.OnClick();
    EXPECT_TRUE(log.Contains("fullscreen window \"quests\" is not built yet")) << "asked for by its tag";
    EXPECT_EQ(heard, (std::vector<std::string>{"buttonClick"}));
}

} // namespace
