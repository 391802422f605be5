/*
 * Opens the ranking boards by type, answers their request with made-up rows and checks what the
 * list, the player's own row and the hints show. UserRow builds a player's row, Open brings up a
 * board, and AnswerRanking replies to its latest request and returns it, so that a test can also
 * check the fields sent. The order matters: a board has to be opened, or its range toggled, before
 * there is a request to answer. The last test draws the board to image files and runs only on
 * demand.
 */
#include "social/SocialPageFixture.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/codec/Json.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "social/ranking/RankingEntry.h"
#include "social/ranking/RankingPveEntry.h"
#include "social/ranking/RankingScroller.h"
#include "social/ranking/RankingsPage.h"
#include "ui/ResourceHolder.h"
#include "ui/Window.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace worldtest {
namespace {

using vorlApp::models::Localization;
using vorlApp::social::ARankingEntry;
using vorlApp::social::RankingsPage;

// The user id follows from the position, so rows of different places belong to different players:
// place 4 is user 3004. Position 0 stands for a player without a place.
engine::Json UserRow(int position, const std::string& name, int challengeRank = 0, int score = 1500)
{
    return {{"$type", "userRank"}, {"userID", 3000 + position}, {"name", name}, {"rank", 2}, {"image", ""},
            {"position", position}, {"score", score},     {"challengeRank", challengeRank}};
}

class RankingTest : public SocialPageTest {
protected:
    RankingsPage& Open(const std::string& type)
    {
        scene::ui::Window::Show("ranking." + type);
        Frames(3, 0.05);
        // The window can hold the pages of several boards, and the search includes inactive ones,
        // so the type decides which page is returned. A type that no page has ends the test with
        // an exception.
        for (auto* page : scene::ui::Window::GetInstance()->GetComponentsInChildren<RankingsPage>(true))
            if (page->rankingType() == type)
                return *page;
        throw std::runtime_error("no page " + type);
    }
    // Answers the page's "getRanking" and returns its fields.
    Sent AnswerRanking(engine::Json ranking, engine::Json player)
    {
        auto sent = TakeRequests();
        EXPECT_FALSE(sent.empty());
        if (sent.empty())
            return {};
        // The type is echoed from the request itself, which makes the answer fit whichever board
        // asked.
        Answer(sent.back().requestID, {{"status", "ok"}, {"type", sent.back().Field("type")}, {"ranking", std::move(ranking)}, {"player", std::move(player)}});
        Frames(3, 0.05);
        return sent.back();
    }
    // The default type matches rows of any board through their base class; a test names a derived
    // one when it needs the fields which that kind adds.
    template<class Row = ARankingEntry>
    std::vector<Row*> Rows(RankingsPage& page)
    {
        std::vector<Row*> rows;
        for (auto* row : page.rankingScroller->GetGameObject().GetComponentsInChildren<Row>())
            rows.push_back(row);
        return rows;
    }
    static std::string Literal(const std::string& text) { return scene::ui::StringExtensions::Literal(text); }
};

TEST_F(RankingTest, PlacesOneToThreeHaveTheirMedalsAndOthersThePlainPlate)
{
    auto& page = Open("battle");
    // The player's row is sent apart from the list, so it is filled even if the list does not
    // contain it. The fifth row has position 0, for which a dash is shown on the plain plate that
    // place 4 has too.
    const Sent sent = AnswerRanking({UserRow(1, "A"), UserRow(2, "B"), UserRow(3, "C"), UserRow(4, "D"), UserRow(0, "E")}, UserRow(4, "D"));
    EXPECT_EQ(sent.action, "getRanking");
    EXPECT_EQ(sent.Field("type"), "battle");
    EXPECT_EQ(sent.Field("showPlayerRange"), "0");
    auto rows = Rows(page);
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"1", "ranking/place1"}, {"2", "ranking/place2"}, {"3", "ranking/place3"}, {"4", "ranking/place4"}, {"-", "ranking/place4"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->_textPosition->GetText(), expected[i].first) << i;
        EXPECT_EQ(rows[i]->_imgPosition->GetSprite(), engine::SpriteLibrary::Get(expected[i].second)) << i;
    }
    EXPECT_EQ(rows[0]->_textTop->GetText(), Literal("A"));
    EXPECT_EQ(rows[0]->_textMiddle->GetText(), Localization::Get("rank_2"));
    EXPECT_EQ(rows[0]->_textScore->GetText(), "1,500");
    EXPECT_EQ(page._myRank->_textPosition->GetText(), "4");
    EXPECT_FALSE(page.loadingHint->ActiveSelf());
    EXPECT_FALSE(page.noDataHint->ActiveSelf());
}

TEST_F(RankingTest, TheChallengeBoardShowsTheRankPicturedPerTen)
{
    auto& page = Open("challenge");
    AnswerRanking({UserRow(1, "A", 37)}, engine::Json());
    auto rows = Rows<vorlApp::social::RankingPveEntry>(page);
    ASSERT_EQ(rows.size(), 1u);
    // The label gives the exact rank while the picture is chosen by the full ten below it, so 37
    // uses the picture of 30.
    EXPECT_EQ(rows[0]->_textChallengeRank->GetText(), "37");
    EXPECT_EQ(scene::ui::ResourceHolder::ChallengeRankKey(37), 30);
    // An answer without the player's row hides it.
    EXPECT_FALSE(page._myRank->GetGameObject().ActiveSelf());
}

TEST_F(RankingTest, GroupRowsNameTheFounderAndMembersAndTheOwnRowWithoutAGroupSaysSo)
{
    auto& page = Open("group");
    AnswerRanking({{{"$type", "groupRank"}, {"groupID", 87}, {"name", "Grey Wolves"}, {"tag", "GW"}, {"image", "2.5.11"}, {"bossName", "Lone Wolf"},
                    {"numMembers", 7}, {"position", 1}, {"score", 900}}},
                  {{"$type", "groupRank"}, {"groupID", 0}, {"name", ""}, {"position", 0}, {"score", 0}, {"numMembers", 0}});
    // The list holds one foreign group; the player's row was sent with groupID 0, which means no
    // group. For that row the name gives way to a notice, the founder line stays empty instead of
    // showing a label without a name, and the logo is hidden.
    auto rows = Rows(page);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->_textTop->GetText(), Literal("Grey Wolves"));
    EXPECT_EQ(rows[0]->_textMiddle->GetText(), Localization::Get("founder") + ": " + Literal("Lone Wolf"));
    EXPECT_EQ(rows[0]->_textBottom->GetText(), Localization::Get("groupMembers") + ": 7/20");
    auto& own = *page._myRank.Get();
    EXPECT_EQ(own._textTop->GetText(), Localization::Get("ranking.noGroup"));
    EXPECT_EQ(own._textMiddle->GetText(), "");
    EXPECT_FALSE(own._logo->GetGameObject().ActiveSelf());
    EXPECT_EQ(own._textPosition->GetText(), "-");
}

TEST_F(RankingTest, AnEmptyBoardShowsItsHintAndMyRangeTogglesTheRequestAndTheMark)
{
    auto& page = Open("town");
    AnswerRanking(engine::Json::array(), UserRow(12, "Testplayer"));
    // An empty list hides the scroll area but leaves the player's own row in use, so place 12 is
    // still shown.
    EXPECT_TRUE(page.noDataHint->ActiveSelf());
    EXPECT_FALSE(page.scrollArea->ActiveSelf());
    EXPECT_EQ(page._myRank->_textPosition->GetText(), "12");
    EXPECT_FALSE(page.highlighter->ActiveSelf());

    // The click switches the mark and asks again at once. The loading hint stands until the answer
    // comes, so both are checked before it is given.
    page.OnToggleRangeClick();
    Frames(1);
    EXPECT_TRUE(page.highlighter->ActiveSelf());
    EXPECT_TRUE(page.loadingHint->ActiveSelf());
    EXPECT_EQ(AnswerRanking({UserRow(11, "X"), UserRow(12, "Testplayer")}, UserRow(12, "Testplayer")).Field("showPlayerRange"), "1");
    EXPECT_TRUE(page.scrollArea->ActiveSelf());
    page.OnToggleRangeClick();
    Frames(1);
    // This request is taken but left unanswered: the mark goes out with the click and does not
    // wait for the server.
    EXPECT_EQ(TakeRequests().back().Field("showPlayerRange"), "0");
    EXPECT_FALSE(page.highlighter->ActiveSelf());
}

TEST_F(RankingTest, ARowOfAnotherKindIsLeftBlankAndTheListGoesOn)
{
    auto& page = Open("battle");
    AnswerRanking({{{"$type", "npc"}, {"faction", "mafia"}}, UserRow(2, "B")}, UserRow(2, "B"));
    auto rows = Rows(page);
    // The row of unknown kind still takes its place in the list. It is left empty and logged, and
    // the row after it is filled as usual.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->_textTop->GetText(), "");
    EXPECT_EQ(rows[1]->_textTop->GetText(), Literal("B"));
    EXPECT_TRUE(log.Contains("is not implemented here"));
}

// With VORL_SCREENSHOTS=DIR: the board at three sizes, for a person to look at.
TEST_F(RankingTest, Screenshots)
{
    // An ordinary run has no directory set and skips the test, so it writes no files.
    const char* dir = std::getenv("VORL_SCREENSHOTS");
    if (!dir)
        GTEST_SKIP() << "VORL_SCREENSHOTS is not set";
    Open("battle");
    engine::Json rows = engine::Json::array();
    const char* names[] = {"Lone Wolf", "Iron Mae", "Dusty", "Knuckles", "Silk Scarf", "Big Tony", "Quiet Lou"};
    // Seven rows with falling scores, from 9000 down to 9000 - 6 * 700 = 4800. The player's own
    // 800 at place 12 fits below them.
    for (int i = 0; i < 7; ++i)
        rows.push_back(UserRow(i + 1, names[i], 0, 9000 - i * 700));
    AnswerRanking(rows, UserRow(12, "Testplayer", 0, 800));
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{800, 600}}) {
        engine::OffscreenRenderBackend offscreen(w, h);
        // The frames give the page time to lay itself out for the new size before the picture is
        // taken. The file name holds the width alone, which is enough because the three widths
        // differ.
        Frames(4);
        offscreen.RenderFrame();
        EXPECT_TRUE(offscreen.SaveScreenshot(std::string(dir) + "/ranking-" + std::to_string(w) + ".png"));
    }
}

} // namespace
} // namespace worldtest
