/*
 * Checks the warmup and ranking pages of a happening against a clock the test controls. Each test
 * first applies a global state with or without a happening, then opens a page by its tag and lets
 * a few frames run. The ranking page asks the server for its rows, so its tests take the sent
 * requests, answer the last one and run frames again before looking at the cells. The description
 * text carries the countdown where there is one.
 */
#include "social/SocialPageFixture.h"

#include "engine/codec/Iso8601.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/ui/Text.h"
#include "models/All.h"
#include "models/Localization.h"
#include "social/happening/HappeningRankingPage.h"
#include "social/happening/HappeningWarmupPage.h"
#include "social/ranking/ARankingEntry.h"
#include "ui/Window.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace worldtest {
namespace {

using vorlApp::social::HappeningRankingPage;
using vorlApp::social::HappeningWarmupPage;

// Builds the happening state, opens pages and moves time. GoogleTest creates a new object for each
// test, so the version counter starts at 0 every time.
class HappeningTest : public SocialPageTest {
protected:
    // The global state with that happening (none for a null status), ending `endsIn` seconds from now.
    void Happening(const char* status, int endsIn)
    {
        // Read anew on each call, so nothing of an earlier happening is carried over.
        engine::Json all = ReadFixture("all");
        if (status)
            all["happening"] = {{"id", 3}, {"type", "rankPoints"}, {"status", status},
                                {"dtEnd", engine::FormatIso8601(vorlApp::App::ServerNow() + std::chrono::seconds(endsIn))}};
        else
            all.erase("happening");
        // The version rises with each call, 91 and then 92, so a second state within one test is
        // newer than the first.
        all["version"] = 90 + (++_allVersions);
        Models::Apply({.all = Decode<vorlApp::models::All>(all)}, Models::ApplyOrder::Answer);
        Frames(1);
    }
    // Returns the page even if it has closed itself in the meantime: the search includes inactive
    // objects, which the tests of closing pages depend on. A page that does not exist ends in the
    // bounds check of at(0).
    template<class T>
    T& Open(const char* tag)
    {
        scene::ui::Window::Show(tag);
        Frames(3, 0.05);
        return *scene::ui::Window::GetInstance()->GetComponentsInChildren<T>(true).at(0);
    }
    static bool Shown(const char* tag)
    {
        // There may be no current page, so the pointer is tested before its tag is compared.
        auto* page = scene::ui::Window::GetInstance()->Current();
        return scene::ui::Window::IsVisible() && page && page->GetGameObject().CompareTag(tag);
    }
    // Moves clock and frames together in steps of 0.1, so 2 seconds are 20 frames and timers can
    // tick on the way instead of seeing one jump.
    void Seconds(int n)
    {
        for (int i = 0; i < n * 10; ++i) {
            clock->Advance(0.1);
            Frames(1, 0.1);
        }
    }
    static engine::Json Row(int position, const std::string& name)
    {
        return {{"$type", "userRank"}, {"userID", 3000 + position}, {"name", name}, {"rank", 2}, {"image", ""}, {"position", position}, {"score", 50}};
    }
    int _allVersions = 0;
};

// The end lies 5 seconds in the past. The remaining time must stop at zero instead of turning
// negative, and the page closes by its own timer, not while it opens.
TEST_F(HappeningTest, AWarmupPastItsEndShowsZeroAndClosesAtTheNextTick)
{
    Happening("warmup", -5);
    auto& page = Open<HappeningWarmupPage>(HappeningWarmupPage::TAG);
    EXPECT_NE(page.description->GetText().find("00m 00s"), std::string::npos);
    Seconds(2);
    EXPECT_FALSE(Shown(HappeningWarmupPage::TAG));
}

// Both pages have to cope with a missing happening by closing during their first frames and
// leaving a line in the log.
TEST_F(HappeningTest, WithoutAHappeningBothPagesClose)
{
    Happening(nullptr, 0);
    Open<HappeningWarmupPage>(HappeningWarmupPage::TAG);
    EXPECT_FALSE(Shown(HappeningWarmupPage::TAG));
    Open<HappeningRankingPage>(HappeningRankingPage::TAG);
    EXPECT_FALSE(Shown(HappeningRankingPage::TAG));
    EXPECT_TRUE(log.Contains("there is no current happening"));
}

// Answers the same page twice, first with nothing and then with two leaders, so cells have to hide
// and come back.
TEST_F(HappeningTest, LeadersFillTheirCellsAndNoneShowTheHint)
{
    Happening("active", 600);
    auto& page = Open<HappeningRankingPage>(HappeningRankingPage::TAG);
    auto sent = TakeRequests();
    ASSERT_FALSE(sent.empty());
    // The page's own request is the last one, as opening may have sent others before it.
    EXPECT_EQ(sent.back().action, "getRankingHappening");
    EXPECT_EQ(sent.back().Field("showPlayerRange"), "0");
    Answer(sent.back().requestID, {{"status", "ok"}, {"ranking", engine::Json::array()}, {"leaders", engine::Json::array()}, {"player", nullptr}});
    Frames(2, 0.05);
    EXPECT_TRUE(page.noData->ActiveSelf());
    for (const auto& leader : page.leaders)
        EXPECT_FALSE(leader.row->GetGameObject().ActiveSelf());
    // A null player hides the own row. It is separate from the hint, which stands for missing
    // rows.
    EXPECT_FALSE(page.myRank->GetGameObject().ActiveSelf());
    // The active happening counts down on the description.
    EXPECT_NE(page.description->GetText().find("10m 00s"), std::string::npos);

    page.OnToggleRangeClick();
    Frames(1);
    sent = TakeRequests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().Field("showPlayerRange"), "1");
    // The full ranking opens at once with the click, before the new request is answered.
    EXPECT_TRUE(page.currentRanking->ActiveSelf());
    Answer(sent.back().requestID, {{"status", "ok"}, {"ranking", {Row(1, "A"), Row(2, "B")}}, {"leaders", {Row(1, "A"), Row(2, "B")}}, {"player", Row(7, "Me")}});
    Frames(2, 0.05);
    EXPECT_FALSE(page.noData->ActiveSelf());
    EXPECT_TRUE(page.leaders[0].row->GetGameObject().ActiveSelf());
    EXPECT_TRUE(page.leaders[1].row->GetGameObject().ActiveSelf());
    // Two leaders for at least three cells: the cell without a leader stays hidden.
    EXPECT_FALSE(page.leaders[2].row->GetGameObject().ActiveSelf());
    // The own row is filled from the answer's player entry, position 7, which does not appear
    // among the ranking rows.
    EXPECT_EQ(page.myRank->_textPosition->GetText(), "7");
}

// The end is still 600 seconds ahead, so it is the status and not the time that drops the
// countdown. The text is compared as a whole, because a search for the description would also pass
// with a countdown added.
TEST_F(HappeningTest, ACoolingDownHappeningShowsItsDescriptionWithoutCountdown)
{
    Happening("cooldown", 600);
    auto& page = Open<HappeningRankingPage>(HappeningRankingPage::TAG);
    auto sent = TakeRequests();
    ASSERT_FALSE(sent.empty());
    Answer(sent.back().requestID, {{"status", "ok"}, {"ranking", engine::Json::array()}, {"leaders", engine::Json::array()}, {"player", nullptr}});
    Frames(2, 0.05);
    EXPECT_EQ(page.description->GetText(), vorlApp::models::Localization::Get("happening.rankPoints.description"));
}

// With VORL_SCREENSHOTS=DIR: both pages at two sizes, for a person to look at.
TEST_F(HappeningTest, Screenshots)
{
    const char* dir = std::getenv("VORL_SCREENSHOTS");
    if (!dir)
        GTEST_SKIP() << "VORL_SCREENSHOTS is not set";
    // The file name carries just the width, so two sizes of equal width would overwrite each
    // other.
    const auto shoot = [&](const std::string& name) {
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
            engine::OffscreenRenderBackend offscreen(w, h);
            Frames(4);
            offscreen.RenderFrame();
            EXPECT_TRUE(offscreen.SaveScreenshot(std::string(dir) + "/" + name + "-" + std::to_string(w) + ".png"));
        }
    };
    // 7300 seconds are 2 hours, 1 minute and 40 seconds, which shows a countdown with hours.
    Happening("warmup", 7300);
    Open<HappeningWarmupPage>(HappeningWarmupPage::TAG);
    shoot("happening-warmup");
    Happening("active", 5000);
    Open<HappeningRankingPage>(HappeningRankingPage::TAG);
    auto sent = TakeRequests();
    ASSERT_FALSE(sent.empty());
    // Three leaders fill the cells and the player stands at 7, outside the two listed rows, so the
    // picture has both the list and a separate own row.
    Answer(sent.back().requestID, {{"status", "ok"}, {"ranking", {Row(1, "Lone Wolf"), Row(2, "Iron Mae")}},
                                   {"leaders", {Row(1, "Lone Wolf"), Row(2, "Iron Mae"), Row(3, "Dusty")}}, {"player", Row(7, "Testplayer")}});
    Frames(2, 0.05);
    shoot("happening-ranking");
}

} // namespace
} // namespace worldtest
