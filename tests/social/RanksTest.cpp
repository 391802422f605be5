/*
 * Drives the ranks page and the rank bar with made-up ladders of point thresholds and checks what
 * they draw. Each test puts a ladder and the player's rank and points into the models, opens the
 * view once and then replaces the models under it, so the later checks also show that an open view
 * follows the models.
 */
#include "GroupFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "models/User.h"
#include "social/rank/RankBar.h"
#include "social/rank/RankItem.h"
#include "social/rank/RanksPage.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/ResourceHolder.h"
#include "ui/Window.h"
#include "ui/widgets/Widgets.h"

namespace grouptest {
namespace {

using vorlApp::social::RankItem;
using vorlApp::social::RanksPage;

class RanksTest : public GroupTest {
protected:
    // The catalogue's ladder and the player's rank and points.
    void Ladder(const std::vector<int>& ranks, int rank, int rankPoints)
    {
        engine::Json con = worldtest::ReadFixture("con");
        con["ranks"] = ranks;
        // The version rises with each call, 51 and then 52, so a second ladder in one test does
        // not carry the version of the first.
        con["version"] = 50 + (++_versions);
        Models::Apply({.con = worldtest::Decode<vorlApp::models::Constants>(con)}, Models::ApplyOrder::Answer);
        Replace<vorlApp::models::User>("user", [&](engine::Json& user) {
            user["rank"] = rank;
            user["rankPoints"] = rankPoints;
        });
    }
    static RanksPage& Page()
    {
        scene::ui::Window::Show(RanksPage::TAG);
        return *dynamic_cast<RanksPage*>(scene::ui::Window::GetInstance()->Current());
    }
    static std::vector<int> Column(const engine::WeakRef<engine::GameObject>& column)
    {
        std::vector<int> ranks;
        for (auto* item : column->GetComponentsInChildren<RankItem>())
            ranks.push_back(item->rank());
        return ranks;
    }

private:
    int _versions = 0;
};

TEST_F(RanksTest, TheRanksSplitIntoTwoColumnsAndThePlayersOwnIsGreen)
{
    std::vector<int> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(100 * i * i);
    // The thresholds are 0, 100, 400, 900, 1600 and so on: 500 points lie within rank 3, and the
    // 1000 points further down within rank 4.
    Ladder(twenty, 3, 500);
    RanksPage& page = Page();
    EXPECT_EQ(page.GetTitle(), "Ranks");
    EXPECT_EQ(Column(page.leftCol), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Column(page.rightCol), (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    // Ranks count from 1, the items from 0. The items are fetched at each call, so the checks
    // after the second ladder read the current ones.
    auto colour = [&](int rank) { return page.items()[std::size_t(rank - 1)]->bgImage->GetColor(); };
    EXPECT_EQ(colour(3), RankItem::CURRENT.background);
    EXPECT_EQ(colour(1), RankItem::DARK.background);
    EXPECT_EQ(colour(2), RankItem::LIGHT.background);

    Ladder(twenty, 4, 1000);
    EXPECT_EQ(colour(3), RankItem::DARK.background) << "the rank left returns to its normal colours";
    EXPECT_EQ(colour(4), RankItem::CURRENT.background);
}

TEST_F(RanksTest, TheProgressCountsFromTheRanksThresholdAndTheTopRankShowsAllPoints)
{
    // Rank 3 starts at 500 and rank 4 at 620, so 560 points are 60 into a step of 120.
    Ladder({100, 250, 500, 620}, 3, 560);
    RanksPage& page = Page();
    EXPECT_EQ(TextOf(page.rankPoints), "60 / 120");

    // No rank follows the fourth, so the total stands against its own threshold, the bar is full
    // and the next rank's icon is the empty sprite.
    Ladder({100, 250, 500, 620}, 4, 900);
    EXPECT_EQ(TextOf(page.rankPoints), "900 / 620");
    EXPECT_FLOAT_EQ(page.progress->Value(), 100);
    auto* holder = scene::ui::ResourceHolder::Instance();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(page.nextRankIcon->GetSprite(), holder->emptySprite);
}

TEST_F(RanksTest, TheRankBarRedrawsOnlyWhenTheRankPointsChange)
{
    Ladder({100, 300, 700}, 1, 150);
    auto& root = scene::ui::widgets::Rect("Bar", *scene::ui::UiController::headUpDisplay()->GetGameObject().Parent(),
        scene::ui::widgets::Place::Stretch());
    vorlApp::social::RankBar& bar = vorlApp::social::RankBar::Build(root, {200, 40});
    Frames(1);
    const float first = bar.slider->Value();
    // A marker value that a redraw would overwrite. The next update changes the user but not the
    // points and must leave it alone.
    bar.slider->SetValue(3);
    Replace<vorlApp::models::User>("user", [](engine::Json& user) {
        user["rank"] = 1;
        user["rankPoints"] = 150;
        user["coin"] = 1;
    });
    EXPECT_FLOAT_EQ(bar.slider->Value(), 3) << "the same points: nothing redrawn";
    Replace<vorlApp::models::User>("user", [](engine::Json& user) {
        user["rank"] = 1;
        user["rankPoints"] = 250;
    });
    EXPECT_NE(bar.slider->Value(), 3);
    EXPECT_GT(bar.slider->Value(), first);
}

} // namespace
} // namespace grouptest
