/*
 * Checks the hall of fame boards for players and for groups, which share one page class and differ
 * by their ranking type. A test opens a board, answers its last ranking request through AnswerHof
 * and looks at the leader cards, month list, own rows and countdown. Answering first takes all
 * waiting requests, so a later empty list proves that the answer itself caused no new one. The
 * reward popup for groups is tested apart, without a window.
 */
#include "social/SocialPageFixture.h"

#include "core/Utilities.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "social/ranking/ARankingEntry.h"
#include "social/ranking/HofLeader.h"
#include "social/ranking/HofPage.h"
#include "ui/Window.h"
#include "ui/feedback/GroupHofFeedback.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>

namespace worldtest {
namespace {

using vorlApp::social::HofLeader;
using vorlApp::social::HofPage;
using vorlApp::models::Localization;
using scene::ui::StringExtensions;

// The user ID follows from the position, so two rows with the same position are the same player.
engine::Json UserRow(int position, const std::string& name, int score = 1500)
{
    return {{"$type", "userRank"}, {"userID", 3000 + position}, {"name", name}, {"rank", 2}, {"image", ""},
            {"position", position}, {"score", score}, {"challengeRank", 0}};
}

// The group ID is given apart from the position because a row with ID 0 stands for a place without
// a group.
engine::Json GroupRow(int position, int groupID, const std::string& name)
{
    return {{"$type", "groupRank"}, {"groupID", groupID}, {"name", name}, {"tag", "GW"}, {"image", ""}, {"bossName", "Lone Wolf"},
            {"numMembers", 7}, {"position", position}, {"score", 900}};
}

class HofTest : public SocialPageTest {
protected:
    // Both boards are HofPage components, so the type picks the right one; inactive pages are
    // searched as well. A missing page throws, as there is nothing a reference could refer to.
    HofPage& Open(const std::string& type)
    {
        scene::ui::Window::Show("ranking." + type);
        Frames(3, 0.05);
        for (auto* page : scene::ui::Window::GetInstance()->GetComponentsInChildren<HofPage>(true))
            if (page->rankingType() == type)
                return *page;
        throw std::runtime_error("no page " + type);
    }
    // Answers the page's last "getRankingHof" and returns what it sent.
    Sent AnswerHof(int monthIndex, int months, engine::Json leaders, engine::Json ranking = engine::Json::array(), engine::Json player = engine::Json())
    {
        // Takes everything that was waiting, which leaves the queue empty for the checks that
        // follow the answer.
        auto sent = TakeRequests();
        EXPECT_FALSE(sent.empty());
        // The function returns a value, so ASSERT cannot be used here. The failure is recorded
        // above and the early return avoids back() on an empty list.
        if (sent.empty())
            return {};
        // The month index of the answer points into these labels, so a caller passes an index
        // below the number of months.
        engine::Json labels = engine::Json::array();
        for (int i = 0; i < months; ++i)
            labels.push_back("Month " + std::to_string(i));
        Answer(sent.back().requestID, {{"status", "ok"}, {"type", sent.back().Field("type")}, {"yearMonth", labels}, {"yearMonthIndex", monthIndex},
                                       {"ranking", std::move(ranking)}, {"player", std::move(player)}, {"leaders", std::move(leaders)}});
        Frames(3, 0.05);
        return sent.back();
    }
    // Advances the clock and the frames by the same 0.1, so 10 seconds become 100 frames and the
    // countdown ticks as it would in play.
    void Seconds(int n)
    {
        for (int i = 0; i < n * 10; ++i) {
            clock->Advance(0.1);
            Frames(1, 0.1);
        }
    }
};

// Filling the month list and selecting an entry from an answer must not count as the player's
// choice, or each answer would send the next request. The steps are a first load, an answer that
// moves the selection, and a real choice.
TEST_F(HofTest, TheFirstLoadAsksForMonthZeroAndTheAnswersMonthListAsksNothingMore)
{
    auto& page = Open("hof");
    const Sent first = AnswerHof(0, 1, {UserRow(1, "A")});
    EXPECT_EQ(first.action, "getRankingHof");
    EXPECT_EQ(first.Field("type"), "hof");
    EXPECT_EQ(first.Field("yearMonthIndex"), "0");
    EXPECT_EQ(first.Field("showPlayerRange"), "0");
    // One month: nothing to choose.
    EXPECT_FALSE(page.ddlMonth->Enabled());
    EXPECT_TRUE(TakeRequests().empty());

    // An answer choosing another month than the list had fills it without asking again.
    page.Refresh();
    Frames(1);
    // The list grows from one month to three and the selection moves from 0 to 2, a change that
    // the page has to tell from one by the player.
    AnswerHof(2, 3, {UserRow(1, "A")});
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_TRUE(page.ddlMonth->Enabled());
    EXPECT_EQ(page.ddlMonth->GetSelectedIndex(), 2);

    // The player's choice asks for that month.
    page.ddlMonth->SetSelectedIndex(1);
    Frames(1);
    // The answer confirms month 1, which is selected already, and the exchange ends there.
    EXPECT_EQ(AnswerHof(1, 3, {UserRow(1, "A")}).Field("yearMonthIndex"), "1");
    EXPECT_TRUE(TakeRequests().empty());
}

// Refreshes one page with three different answers, so cards filled by an earlier one have to be
// hidden or blanked again.
TEST_F(HofTest, LeaderCardsFollowTheLeadersAndACardOfAnotherKindIsLeftBlank)
{
    auto& page = Open("hof");
    // Two leaders for three cards leave the third hidden. The score 4200 appears with a thousands
    // separator as "4,200".
    AnswerHof(0, 2, {UserRow(1, "A", 4200), UserRow(2, "B")}, {UserRow(1, "A"), UserRow(2, "B")}, UserRow(2, "B"));
    EXPECT_TRUE(page.leaders[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(page.leaders[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page.leaders[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page.noData->ActiveSelf());
    EXPECT_EQ(page.leaders[0]->textTop->GetText(), StringExtensions::Literal("A"));
    EXPECT_EQ(page.leaders[0]->textMiddle->GetText(), Localization::Get("rank_2"));
    EXPECT_EQ(page.leaders[0]->textScore->GetText(), "4,200");
    EXPECT_EQ(page.myRank->_textPosition->GetText(), "2");

    page.Refresh();
    Frames(1);
    AnswerHof(0, 2, engine::Json::array());
    EXPECT_TRUE(page.noData->ActiveSelf());
    for (auto& leader : page.leaders)
        EXPECT_FALSE(leader->GetGameObject().ActiveSelf());
    // No player row in the answer: the own rows hide.
    EXPECT_FALSE(page.myRank->GetGameObject().ActiveSelf());
    EXPECT_TRUE(page.noDataHint->ActiveSelf());

    page.Refresh();
    Frames(1);
    // The first leader is of a kind the card does not fill. It gets empty text and no logo instead
    // of the values of the leader shown before, and the next card is still filled.
    AnswerHof(0, 2, {{{"$type", "npc"}, {"faction", "mafia"}}, UserRow(2, "B")});
    EXPECT_EQ(page.leaders[0]->textTop->GetText(), "");
    EXPECT_FALSE(page.leaders[0]->logo->GetGameObject().ActiveSelf());
    EXPECT_EQ(page.leaders[1]->textTop->GetText(), StringExtensions::Literal("B"));
    EXPECT_TRUE(log.Contains("is not implemented here"));
}

// A group card shows the founder and the member count where a user card shows the rank. A row with
// group ID 0 is a place nobody holds: it shows the notice and keeps neither a founder line nor a
// logo.
TEST_F(HofTest, GroupLeadersNameTheFounderAndMembersAndNoGroupSaysSo)
{
    auto& page = Open("groupHof");
    const Sent sent = AnswerHof(0, 2, {GroupRow(1, 87, "Grey Wolves"), GroupRow(2, 0, "")});
    EXPECT_EQ(sent.Field("type"), "groupHof");
    HofLeader& first = *page.leaders[0].Get();
    EXPECT_EQ(first.textTop->GetText(), StringExtensions::Literal("Grey Wolves"));
    EXPECT_EQ(first.textMiddle->GetText(), Localization::Get("founder") + ": " + StringExtensions::Literal("Lone Wolf"));
    EXPECT_EQ(first.textBottom->GetText(), Localization::Get("groupMembers") + ": 7/20");
    HofLeader& none = *page.leaders[1].Get();
    EXPECT_EQ(none.textTop->GetText(), Localization::Get("ranking.noGroup"));
    EXPECT_EQ(none.textMiddle->GetText(), "");
    EXPECT_FALSE(none.logo->GetGameObject().ActiveSelf());
}

// No request is answered here, so the rewards have to come from the game constants and not from
// the ranking data.
TEST_F(HofTest, EachTabShowsTheCoinsOfItsOwnBoard)
{
    const auto& game = vorlApp::models::Models::con()->game;
    struct Case {
        const char* type;
        int coins[3];
    };
    // The expected values are read from the same constants, so a change of the rewards does not
    // break the test.
    const Case cases[] = {
        {"hof", {game.hofUsersCoinsFirst, game.hofUsersCoinsSecond, game.hofUsersCoinsThird}},
        {"groupHof", {game.hofGroupsCoinsFirst, game.hofGroupsCoinsSecond, game.hofGroupsCoinsThird}},
    };
    // The fixture's boards differ, or the table would prove nothing.
    ASSERT_NE(game.hofUsersCoinsFirst, game.hofGroupsCoinsFirst);
    for (const Case& c : cases) {
        auto& page = Open(c.type);
        // N0 formats without decimals and with the separators of the current culture.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(page.leaders[static_cast<std::size_t>(i)]->textReward->GetText(), engine::Culture::Current().FormatNumber(c.coins[i], "N0"))
                << c.type << " " << i;
    }
}

// Crosses the end of a month that is also the end of a year, so the name of the month and its
// length both have to be worked out anew.
TEST_F(HofTest, TheCountdownEndsWithTheMonthAndStartsAgainForTheNext)
{
    using namespace std::chrono;
    // Thirty seconds before midnight on the last day of December.
    clock->SetUtc(engine::DateTime(sys_days{year{2026} / December / 31}) + hours(23) + minutes(59) + seconds(30));
    auto& page = Open("hof");
    // The countdown waits for the first answer; opening the page does not start it.
    EXPECT_FALSE(page.timerRunning());
    AnswerHof(0, 2, engine::Json::array());
    const std::string text = page.remaining->GetText();
    EXPECT_NE(text.find("DECEMBER"), std::string::npos) << text;
    EXPECT_NE(text.find("00m 30s"), std::string::npos) << text;
    Seconds(10);
    EXPECT_NE(page.remaining->GetText().find("00m 20s"), std::string::npos) << page.remaining->GetText();
    // 10 + 21 = 31 seconds have passed, which is one second into January. The new countdown is
    // therefore 31 days of 86400 seconds less one.
    Seconds(21);
    const std::string next = page.remaining->GetText();
    EXPECT_NE(next.find("JANUARY"), std::string::npos) << next;
    EXPECT_NE(next.find(vorlApp::core::Utilities::FormatTime(31.0 * 86400 - 1)), std::string::npos) << next;
    EXPECT_TRUE(page.timerRunning());

    // The countdown runs only while the page shows.
    scene::ui::Window::Hide(false);
    Frames(3, 0.05);
    EXPECT_FALSE(page.timerRunning());
}

// The toggle does two things at once: it opens the full board and asks again with showPlayerRange
// set. The loading hint covers the time until the answer, then the scroll area takes its place.
TEST_F(HofTest, MyRangeOpensTheFullBoardAndAsksAroundThePlayer)
{
    auto& page = Open("hof");
    AnswerHof(0, 2, {UserRow(1, "A")}, {UserRow(1, "A")}, UserRow(1, "A"));
    EXPECT_FALSE(page.currentRanking->ActiveSelf());
    page.OnToggleMyRangeClick();
    Frames(1);
    EXPECT_TRUE(page.currentRanking->ActiveSelf());
    EXPECT_TRUE(page.highlighter->ActiveSelf());
    EXPECT_TRUE(page.loadingHint->ActiveSelf());
    EXPECT_EQ(AnswerHof(0, 2, {UserRow(1, "A")}, {UserRow(1, "A")}, UserRow(1, "A")).Field("showPlayerRange"), "1");
    EXPECT_FALSE(page.loadingHint->ActiveSelf());
    EXPECT_TRUE(page.scrollArea->ActiveSelf());
    // The same range again asks nothing.
    page.ShowMyRange(true);
    Frames(1);
    EXPECT_TRUE(TakeRequests().empty());
}

// Places 1 to 3 have medals of their own and later ones share the top ten medal. Place 2 gives
// index 1 and place 7 gives index 3.
TEST_F(HofTest, TheGroupRewardShowsTheMedalOfItsPlace)
{
    struct Case {
        int place;
        int medal; // first, second, third, top ten
    };
    for (const Case c : {Case{2, 1}, Case{7, 3}}) {
        auto& popup = engine::GameObject::Create("GroupHofFeedback");
        auto& feedback = popup.AddComponent<scene::ui::GroupHofFeedback>();
        std::vector<engine::GameObject*> medals;
        for (const char* name : {"First", "Second", "Third", "TopTen"}) {
            medals.push_back(&engine::GameObject::Create(name, &popup));
            // All medals start hidden, so one that is active later was switched on by SetData.
            medals.back()->SetActive(false);
        }
        feedback.first = medals[0];
        feedback.second = medals[1];
        feedback.third = medals[2];
        feedback.topten = medals[3];
        feedback.SetData(c.place, 25000, "hof.user.first");
        // Checks all four, so a second medal showing beside the right one fails too.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(medals[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.medal) << c.place << " " << i;
    }
}

// With VORL_SCREENSHOTS=DIR: both boards at two sizes, for a person to look at.
TEST_F(HofTest, Screenshots)
{
    // Without the variable the test is skipped and writes no files.
    const char* dir = std::getenv("VORL_SCREENSHOTS");
    if (!dir)
        GTEST_SKIP() << "VORL_SCREENSHOTS is not set";
    const auto shoot = [&](const std::string& name) {
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
            engine::OffscreenRenderBackend offscreen(w, h);
            Frames(4);
            offscreen.RenderFrame();
            EXPECT_TRUE(offscreen.SaveScreenshot(std::string(dir) + "/" + name + "-" + std::to_string(w) + ".png"));
        }
    };
    auto& page = Open("hof");
    engine::Json rows = engine::Json::array();
    const char* names[] = {"Lone Wolf", "Iron Mae", "Dusty", "Knuckles", "Silk Scarf"};
    // Scores fall by 800 a place, from 9000 down to 5800, so the list is in a believable order.
    for (int i = 0; i < 5; ++i)
        rows.push_back(UserRow(i + 1, names[i], 9000 - i * 800));
    // The first three rows serve as leaders as well, and the player at place 12 is outside the
    // five listed, which makes the separate own row visible.
    AnswerHof(0, 3, {rows[0], rows[1], rows[2]}, rows, UserRow(12, "Testplayer", 800));
    shoot("hof");
    // Switches the same page to its full list; the data of the answer above is still in place, so
    // nothing has to be answered again.
    page.OnShowCurrentClick();
    shoot("hof-list");
    Open("groupHof");
    AnswerHof(0, 3, {GroupRow(1, 87, "Grey Wolves"), GroupRow(2, 88, "Night Owls")}, {}, GroupRow(5, 90, "Own Gang"));
    shoot("groupHof");
}

} // namespace
} // namespace worldtest
