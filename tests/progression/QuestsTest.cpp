/*
 * Checks the quest window end to end: the order of its rows, what a row draws from its quest and
 * the catalogue, the requests it sends, and the caption and icon motion of the reward popup.
 * Window tests change the user record first, then open the window, run frames so that the rows are
 * bound, and look up a row by quest ID. Server answers are given by hand, and a frame must pass
 * before their effect can be read. The caption and icon tests call the popup's functions directly,
 * without a window.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "progression/ProgressionFixture.h"
#include "progression/quests/QuestEntry.h"
#include "progression/quests/QuestReward.h"
#include "progression/quests/QuestRewardPopup.h"
#include "progression/quests/QuestScroller.h"
#include "progression/quests/Quests.h"
#include "support/CapturedLog.h"

namespace {

using vorlApp::models::User;
using vorlApp::models::constants::Quest;
using vorlApp::progression::QuestEntry;
using vorlApp::progression::QuestRewardPopup;
using vorlApp::progression::Quests;

// Each pair is the progress and required count of one objective. Objective IDs run on from ten
// times the quest ID, so quest 14 with three objectives gets 141, 142 and 143, and small objective
// lists do not collide between neighbouring quests.
User::UserQuest MakeQuest(int id, std::vector<std::pair<float, int>> objectives)
{
    User::UserQuest quest;
    quest.questID = id;
    int objectiveID = id * 10;
    for (auto [progress, required] : objectives) {
        User::UserQuest::QuestObjective objective;
        objective.objectiveID = ++objectiveID;
        objective.progress = progress;
        objective.required = required;
        quest.objectives.push_back(objective);
    }
    return quest;
}

// Reduces the sorted quests to their IDs, so that a failed comparison prints the order itself.
std::vector<int> Ids(const std::vector<User::UserQuest>& quests)
{
    std::vector<int> ids;
    for (const auto& quest : quests)
        ids.push_back(quest.questID);
    return ids;
}

class QuestsTest : public progressiontest::ProgressionTest {
protected:
    // The frames between showing and fetching let the window appear and bind its rows; Row() finds
    // nothing before that.
    Quests& Open()
    {
        Layer().Show(Quests::TAG);
        Frames(2);
        return Fullscreen<Quests>(Quests::TAG);
    }

    // The row bound to that quest.
    QuestEntry& Row(int questID)
    {
        // Inactive children and entries without a quest are skipped, so a row that is not in use
        // cannot be taken for the one asked for. A quest without a row throws, which ends the test
        // at the lookup rather than at a null access.
        engine::GameObject& content = Fullscreen<Quests>(Quests::TAG).questScroller->GetGameObject();
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            auto* entry = content.GetChild(i).GetComponent<QuestEntry>();
            if (entry && content.GetChild(i).ActiveSelf() && entry->Quest() && entry->Quest()->questID == questID)
                return *entry;
        }
        throw std::runtime_error("no row of quest " + std::to_string(questID));
    }
};

// Quest 11 and 14 are the catalogue's daily quests; 99 is none of its quests.
TEST_F(QuestsTest, SortQuestsPutsCompletedThenDailyThenFurtherAlongThenByID)
{
    // The input order differs from the result in every group. Quest 14 stands before 11, but 11
    // has 2 of 3 objectives done against 1 of 3; 13 stands before 12 with equal progress, so only
    // the ID can put 12 first. Quest 99 would also come last by ID, which agrees with its being
    // treated as not daily.
    const std::vector<User::UserQuest> quests = {
        MakeQuest(14, {{1, 1}, {0, 1}, {0, 1}}), // daily, 1 of 3
        MakeQuest(13, {{0, 1}}),                 // open
        MakeQuest(11, {{1, 1}, {1, 1}, {0, 1}}), // daily, 2 of 3
        MakeQuest(12, {{0, 2}}),                 // open, same progress as 13
        MakeQuest(99, {{0, 1}}),                 // unknown: not daily
        MakeQuest(10, {{3, 3}}),                 // completed, not daily
    };
    EXPECT_EQ(Ids(Quests::SortQuests(quests)), (std::vector<int>{10, 11, 14, 12, 13, 99}));
}

TEST_F(QuestsTest, TheRowsShowProgressCountdownAndRewardOfTheirQuest)
{
    // Index 1 of the fixture's quests is quest 11. The change is made before Open(), so the rows
    // are bound to the changed record from the start.
    ReplaceUser([](engine::Json& user) {
        // Quest 11 ended a minute before the fixture's now.
        user["quests"][1]["dtEnd"] = "2026-05-28T20:25:00Z";
    });
    Open();
    EXPECT_EQ(Fullscreen<Quests>(Quests::TAG).questScroller->Data().size(), 5u);

    // The bar needs a single objective that requires more than one step: quest 14 has one of 5 and
    // gets it, while quest 13 with two objectives and quest 11 with a required count of 1 do not.
    QuestEntry& single = Row(14);
    ASSERT_TRUE(single.progress->GetGameObject().ActiveSelf()) << "one objective of 5: a bar";
    EXPECT_EQ(single.progressText->GetText(), "2/5");
    EXPECT_FLOAT_EQ(single.progress->MaxValue(), 5);
    EXPECT_NE(single.countdown->GetText().find("Ends in"), std::string::npos);
    EXPECT_NE(single.title->GetText().find("Daily"), std::string::npos);
    EXPECT_FALSE(Row(13).progress->GetGameObject().ActiveSelf()) << "two objectives: no bar";
    EXPECT_FALSE(Row(11).progress->GetGameObject().ActiveSelf()) << "0/1: no bar";
    // An end that has passed stays at zero instead of counting into negative time.
    EXPECT_NE(Row(11).countdown->GetText().find("00m 00s"), std::string::npos) << Row(11).countdown->GetText();
    EXPECT_FALSE(Row(10).countdown->GetGameObject().ActiveSelf()) << "not daily";

    // A completed quest offers its claim button, an open one only announces the reward. The
    // amounts 2.5 and 500 show that a fraction is kept and a whole number gets no decimals.
    auto& done = *Row(12).reward.Get();
    EXPECT_EQ(done.caption->GetText(), "Done!");
    EXPECT_TRUE(done.claimButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(done.amount->GetText(), "2.5");
    auto& open = *Row(10).reward.Get();
    EXPECT_EQ(open.caption->GetText(), "Reward");
    EXPECT_FALSE(open.claimButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(open.amount->GetText(), "500");
}

TEST_F(QuestsTest, AQuestTheCatalogueLacksIsLoggedAndDrawnPlainly)
{
    // The end lies far in the future, so the hidden countdown below must come from the quest not
    // being daily and not from a missing or past end.
    ReplaceUser([](engine::Json& user) {
        user["quests"] = engine::Json::array({{{"questID", 99}, {"dtEnd", "2030-01-01T00:00:00Z"}, {"isNew", false},
            {"objectives", {{{"objectiveID", 101}, {"progress", 0}, {"required", 1}}}}}});
    });
    // Has to exist before the window opens, because the message is written while the rows are
    // being made.
    testing_support::CapturedLog log;
    Open();
    QuestEntry& row = Row(99);
    EXPECT_TRUE(log.Contains("quest 99 is not in the rules catalogue"));
    EXPECT_EQ(row.title->GetText(), "#quest.99");
    EXPECT_FALSE(row.countdown->GetGameObject().ActiveSelf()) << "drawn as not daily";
    EXPECT_EQ(row.reward->amount->GetText(), "");
}

TEST_F(QuestsTest, ADailyQuestWithoutAnEndHasNoCountdown)
{
    // Index 4 is quest 14. Its title must still say "Daily": the catalogue decides that, not the
    // end date.
    ReplaceUser([](engine::Json& user) { user["quests"][4].erase("dtEnd"); });
    Open();
    EXPECT_FALSE(Row(14).countdown->GetGameObject().ActiveSelf());
    EXPECT_NE(Row(14).title->GetText().find("Daily"), std::string::npos);
}

TEST_F(QuestsTest, TrackingAndClaimingOfARowExcludeEachOther)
{
    Open();
    QuestEntry& row = Row(12);
    // Both clicks come before any answer, so the second one meets a request that is still open and
    // must send nothing.
    row.OnTrackingClick();
    row.OnClaimClick();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u) << "the claim waits for the tracking answer";
    EXPECT_EQ(sent[0].action, "trackQuest");
    EXPECT_EQ(sent[0].Field("questID"), "12");
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(1);

    // The same pair in reverse order. That one request is found again also shows that
    // TakeRequests() hands out each request once and that the tracking answer released the row.
    row.OnClaimClick();
    row.OnTrackingClick();
    sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u) << "the tracking waits for the claim's answer";
    EXPECT_EQ(sent[0].action, "claimQuestReward");
    EXPECT_EQ(sent[0].Field("questID"), "12");
    QuestRewardPopup& popup = *row.rewardPopup.Get();
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    Answer(sent[0].requestID, {{"status", "ok"}, {"reward", {{"clazz", "resource"}, {"type", "money"}, {"amount", 1500}}}});
    Frames(1);
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    // The popup counts up over several frames; reading the text after the first one could give an
    // intermediate amount.
    Frames(12);
    EXPECT_EQ(popup.additionalInfo->GetText(), "x 1,500") << "counted up to the full amount";
}

TEST_F(QuestsTest, HidingTheWindowMarksTheQuestsReadOnlyWhileSomeAreUnread)
{
    Open();
    Layer().Hide();
    Frames(1);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"markQuestsRead"}));

    // With the unread count at 0 the same open and hide must stay silent. The first Actions() call
    // has already taken the earlier request, so an empty list here speaks for the second round
    // alone.
    ReplaceUser([](engine::Json& user) { user["numUnreadQuests"] = 0; });
    Open();
    Layer().Hide();
    Frames(1);
    EXPECT_TRUE(Actions().empty());
}

TEST_F(QuestsTest, WithoutQuestsTheHintShowsAndNoRow)
{
    ReplaceUser([](engine::Json& user) { user["quests"] = engine::Json::array(); });
    Quests& window = Open();
    EXPECT_TRUE(window.noQuestsHint->ActiveSelf());
    EXPECT_TRUE(window.questScroller->Data().empty());
}

// The fixture world's texts and catalogue.
class QuestRewardCaption : public worldtest::WorldTest {};

TEST_F(QuestRewardCaption, CountsWithOneDecimalUpToTwoAndNamesWhatIsGranted)
{
    struct Case {
        Quest::QuestReward reward;
        float shown;
        const char* line;
    };
    // The second value is the count reached so far, and 0 stands for the full amount: money 2.6
    // with 0 gives "x 3". Resources, units and production show one decimal up to 2 ("x 2.0") and
    // whole numbers above it, so 2.5 becomes "x 3". Boosters stay whole, 1.2 giving "x 1"; a
    // decoration shows its name without a count, and an unknown class gives an empty line.
    const Case cases[] = {
        {{"resource", "money", 2.6f}, 1.5f, "x 1.5"},
        {{"resource", "money", 2.6f}, 0, "x 3"},
        {{"units", "trooper", 2}, 0, "x 2.0"},
        {{"virtual", "coin", 10}, 2.5f, "x 3"},
        {{"production", "beer", 0.5f}, 0, "Production x 0.5"},
        {{"booster", "medkit", 3}, 1.2f, "Medkit x 1"},
        {{"building", "gym", 1}, 0.3f, "Gym + 1"},
        {{"durationItem", "pvpProtection", 1}, 0, "Attack protection x 1"},
        {{"decoration", "1", 1}, 0.5f, "Decoration: Fountain"},
        {{"wares", "money", 500}, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuestRewardPopup::GetCaption(&c.reward, c.shown), c.line) << c.reward.clazz << " " << c.shown;
    EXPECT_EQ(QuestRewardPopup::GetCaption(nullptr, 0), "");
}

TEST_F(QuestRewardCaption, TheIconGrowsInAndSettlesAtFullSize)
{
    auto& popup = engine::GameObject::Create("Popup").AddComponent<QuestRewardPopup>();
    // The scale goes from 0.3 to 0.62 at 0.2, then jumps above full size to about 1.26 and is back
    // near 1 at the argument 1. Sampling 0.2 and 0.2001 pins both sides of the jump, with 0.2
    // itself still in the first part. Past 1 the result is exactly 1, so no remainder of the
    // motion stays visible.
    EXPECT_FLOAT_EQ(popup.IconScale(0), 0.3f);
    EXPECT_NEAR(popup.IconScale(0.2), 0.62f, 1e-5);
    EXPECT_NEAR(popup.IconScale(0.2001), 1.2632f, 1e-3);
    EXPECT_NEAR(popup.IconScale(1), 1.0040f, 1e-3);
    EXPECT_FLOAT_EQ(popup.IconScale(1.01), 1);
}

} // namespace
