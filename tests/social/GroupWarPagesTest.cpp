/*
 * Tests the pages around a group war: the sector page in the normal window, the result window with
 * its overview and details, and the war history in the group window. Wars reach them in three
 * ways, as part of the group model, as the answer to a request, or as the event for a war's end,
 * and the helpers build the JSON for each. The result window also remembers who opened it, since
 * that decides where closing it leads: back to the history, on to the next queued popup, or
 * nowhere. Pages are reused when opened again, so several tests keep one pointer or reference and
 * check that nothing of the previous content remains.
 */
#include "GroupFixture.h"

#include <chrono>
#include <vector>

#include "core/App.h"
#include "core/serverEvent/GroupWarEndEvent.h"
#include "engine/codec/Iso8601.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "models/Models.h"
#include "social/group/GroupPagesController.h"
#include "social/group/GroupWarDetails.h"
#include "social/group/GroupWarInfoMemberStatsEntry.h"
#include "social/group/GroupWarListEntry.h"
#include "social/group/GroupWarListScroller.h"
#include "social/group/GroupWarOverview.h"
#include "social/group/GroupWarResult.h"
#include "social/group/GroupWarSectorDetailsPage.h"
#include "social/group/GroupWarTopPlayer.h"
#include "social/group/GroupWarsPage.h"
#include "social/group/MyGroupPage.h"
#include "ui/FeedbackController.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/Window.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/UnitImage.h"

namespace grouptest {
namespace {

using vorlApp::core::actions::GroupWarInfo;
using vorlApp::social::GroupWarResult;
using vorlApp::social::GroupWarSectorDetailsPage;
using scene::ui::StringExtensions;

// On Berlin's clock face (LocalClockFace.cpp): two hours ahead of UTC on these summer days.
class GroupWarPagesTest : public GroupTest {
protected:
    static std::string At(engine::DateTime t) { return engine::FormatIso8601(t); }
    static engine::Json User(int id, const char* name, int groupID, int rank = 2)
    {
        engine::Json user = {{"$type", "user"}, {"userID", id}, {"name", name}, {"rank", rank}};
        // An id of 0 leaves the group key out altogether, which is how a player without a group
        // arrives. 77 is the player's own group, and each other positive id gets the name and tag
        // of the Red Foxes.
        if (groupID > 0)
            user["group"] = {{"$type", "group"}, {"groupID", groupID}, {"name", groupID == 77 ? "Night Owls" : "Red Foxes"},
                {"tag", groupID == 77 ? "OWL" : "RF"}};
        return user;
    }
    // The running war with these sector owners and extra members per sector.
    void War(std::vector<engine::Json> owners, const std::function<void(engine::Json& sectors)>& edit = {})
    {
        // Read once, so that all times of this war fit together: it began 30 minutes ago and every
        // sector was conquered 20 minutes ago, ten minutes into the war.
        const engine::DateTime now = vorlApp::App::ServerNow();
        ReplaceGroup([&](engine::Json& group) {
            engine::Json sectors = engine::Json::array();
            // A sector's id is 200 plus its index, so the two can't be mixed up unnoticed: the
            // pages are opened by index. Each sector holds 12 + 2 = 14 units.
            for (std::size_t i = 0; i < owners.size(); ++i)
                sectors.push_back({{"sectorID", 200 + static_cast<int>(i)}, {"owner", owners[i]}, {"points", 40},
                    {"units", {{"trooper2", 12}, {"sniper", 2}}}, {"dtConquer", At(now - std::chrono::minutes(20))}});
            // Runs once the sectors are complete but before they are copied into the group, so a
            // test can add fields such as dtBattleEnd. Without an edit no sector has a battle.
            if (edit)
                edit(sectors);
            group.erase("groupWarRegistration");
            group["groupWar"] = {{"warID", 9}, {"dtStart", At(now - std::chrono::minutes(30))}, {"points", 10}, {"opponentPoints", 5},
                {"opponent", {{"$type", "group"}, {"groupID", 88}, {"name", "Red Foxes"}, {"tag", "RF"}}}, {"sectors", sectors}};
        });
    }
    // Opens the page afresh on the sector (asking again for the page that is open closes it).
    static void OpenSector(int index)
    {
        if (scene::ui::Window::IsVisible())
            scene::ui::Window::Hide(false);
        GroupWarSectorDetailsPage::Open(index);
    }
    static GroupWarSectorDetailsPage* SectorPage()
    {
        // Gives null when the window's current page is of another type, so a test asserts the
        // pointer before its first use.
        return dynamic_cast<GroupWarSectorDetailsPage*>(scene::ui::Window::GetInstance()->Current());
    }
    static float Height(const GroupWarSectorDetailsPage& page)
    {
        return page.GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta().y;
    }
    static GroupWarResult& Result()
    {
        // Dereferenced without a check: the fullscreen window must already contain a result page
        // when this is called.
        return *Overlay().fullscreenWindow->GetGameObject().GetComponentInChildren<GroupWarResult>(true);
    }
    static GroupWarInfo Info(const engine::Json& json)
    {
        GroupWarInfo info;
        from_json(json, info);
        return info;
    }
    static engine::Json Stats(int id, const char* name, int groupID, int points, int killed, int ops)
    {
        // The losses are the same for everybody; the overview tests tell players apart by points,
        // kills, operations and id.
        return {{"profile", User(id, name, groupID)}, {"points", points}, {"killed", killed}, {"lost", 1}, {"ops", ops}};
    }
};

TEST_F(GroupWarPagesTest, ASectorShowsItsHolderItsBattleAndWhetherItCanBeAttacked)
{
    const engine::Json npc = {{"$type", "npc"}, {"name", "Mafia"}, {"faction", "mafia"}};
    // One sector for each kind of holder: a member of the own group, an opponent, a computer-run
    // faction and a player without a group. Sector 1 has a battle with 90 seconds to go, and the
    // battle in sector 2 ended five seconds ago.
    War({User(1002, "Neighbour", 77), User(3001, "Vixen", 88), npc, User(3009, "Loner", 0)}, [&](engine::Json& sectors) {
        sectors[1]["dtBattleEnd"] = At(vorlApp::App::ServerNow() + std::chrono::seconds(90));
        sectors[2]["dtBattleEnd"] = At(vorlApp::App::ServerNow() - std::chrono::seconds(5));
    });

    OpenSector(0);
    GroupWarSectorDetailsPage* page = SectorPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetTitle(), "Sector 1");
    // The own sector has a height of its own and no button to attack it.
    EXPECT_FLOAT_EQ(Height(*page), GroupWarSectorDetailsPage::HEIGHT_OWN_SECTOR) << "the own group's sector";
    EXPECT_FALSE(Shown(page->startBattle));
    EXPECT_EQ(TextOf(page->unitCount), "14");
    // One icon per defense type, solid for the two the sector holds; reopened, the row is the same.
    auto solidIcons = [&] {
        // Collects the types drawn fully opaque, in the row's order, and also checks the number of
        // icons on every call. If reopening the page added icons to those already there instead of
        // reusing or replacing them, the count would exceed the number of defense types.
        std::vector<std::string> solid;
        int icons = 0;
        // Children without a unit image are passed over and do not count as icons.
        for (std::size_t i = 0; i < page->unitContainer->ChildCount(); ++i)
            if (auto* icon = page->unitContainer->GetChild(i).GetComponent<scene::ui::UnitImage>()) {
                ++icons;
                if (icon->GetComponent<engine::Image>()->GetColor().a == 1.0f)
                    solid.push_back(icon->Type());
            }
        EXPECT_EQ(icons, int(vorlApp::models::Models::con()->defenseUnits().size()));
        return solid;
    };
    EXPECT_EQ(solidIcons(), (std::vector<std::string>{"trooper2", "sniper"}));

    // The page object is the same as before, now filled for an opponent's sector. While the battle
    // runs, its button stays in place but is faded and can't be pressed.
    OpenSector(1);
    EXPECT_FLOAT_EQ(Height(*page), GroupWarSectorDetailsPage::HEIGHT);
    solidIcons();
    EXPECT_TRUE(Shown(page->activeBattleIndicator));
    EXPECT_EQ(TextOf(page->activeBattleCountdown), "01m 30s");
    EXPECT_FALSE(page->startBattle->Interactable());
    EXPECT_FLOAT_EQ(page->startBattle->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 0.35f);
    // The held time comes from dtConquer, 20 minutes before the server's now, and the points from
    // the sector itself. The full text is compared, so a change in wording, colour or time format
    // shows up here.
    EXPECT_EQ(TextOf(page->detailsText), StringExtensions::Color(StringExtensions::Bold(StringExtensions::Literal("Vixen")), "#01AA98") +
        " has held this sector for " + StringExtensions::Color(StringExtensions::Bold("20m 00s"), "#00AA3D") + " and earned " +
        StringExtensions::Color(StringExtensions::Bold("40"), "#00AA3D") + " points.");
    // The group is sent again without dtBattleEnd while the page is open, and the page has to
    // follow the model without being reopened.
    War({User(1002, "Neighbour", 77), User(3001, "Vixen", 88)});
    EXPECT_TRUE(page->startBattle->Interactable()) << "the group model dropped the battle";

    OpenSector(2);
    War({User(1002, "Neighbour", 77), User(3001, "Vixen", 88), npc, User(3009, "Loner", 0)},
        [&](engine::Json& sectors) { sectors[2]["dtBattleEnd"] = At(vorlApp::App::ServerNow() - std::chrono::seconds(5)); });
    EXPECT_FALSE(Shown(page->activeBattleIndicator)) << "a battle that ended is none";
    EXPECT_TRUE(page->startBattle->Interactable());
    EXPECT_FALSE(Shown(page->rankContainer));
    EXPECT_FALSE(Shown(page->groupContainer));

    // This holder has a rank but no group, so the two containers must be switched separately.
    OpenSector(3);
    EXPECT_TRUE(Shown(page->rankContainer));
    EXPECT_FALSE(Shown(page->groupContainer)) << "a player without a group shows none, not the last one";

    page->OnStartBattleClick();
    EXPECT_TRUE(log.Contains("no battle can be staged in the group-war location"));
    EXPECT_EQ(SectorPage(), page) << "the page stays";

    // The war has four sectors, so index 9 lies beyond the end. The page closes and logs the index
    // instead of reading past the list.
    OpenSector(9);
    EXPECT_FALSE(scene::ui::Window::IsVisible()) << "a sector the war does not hold";
    EXPECT_TRUE(log.Contains("the war has no sector of index 9"));

    // A valid sector is opened first, because the page has to be visible for the war's removal to
    // close it.
    OpenSector(0);
    ReplaceGroup([](engine::Json& group) { group.erase("groupWar"); });
    EXPECT_FALSE(scene::ui::Window::IsVisible()) << "the war's end closes the page";
}

TEST_F(GroupWarPagesTest, TheSectorPageFitsBelowTheStandingsAtEverySize)
{
    const engine::Json npc = {{"$type", "npc"}, {"name", "Mafia"}, {"faction", "mafia"}};
    // The three sectors give the page different contents to fit: the own sector with its own
    // height, an opponent's with the battle countdown, and one held by a computer-run faction.
    War({User(1002, "Neighbour", 77), User(3001, "Vixen", 88), npc},
        [&](engine::Json& sectors) { sectors[1]["dtBattleEnd"] = At(vorlApp::App::ServerNow() + std::chrono::seconds(90)); });
    scene::ui::UiController::headUpDisplay()->groupWarStandings->SetActive(true);
    // Yields the rectangle on the screen, or an empty one if the transform is missing or is no
    // RectTransform.
    auto rectOf = [](const engine::Transform* transform) {
        const auto* rect = transform ? dynamic_cast<const engine::RectTransform*>(transform) : nullptr;
        return rect ? rect->ScreenRect() : engine::Rect{};
    };
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 576}, std::pair{800, 600}})
        for (int sector : {0, 1, 2}) {
            // The size is set before the page is opened, and frames run before anything is
            // measured, so the rectangles belong to the new size.
            engine::Screen::SetSize(width, height);
            OpenSector(sector);
            Frames(2);
            const std::string where = "sector " + std::to_string(sector) + " at " + std::to_string(width) + "x" + std::to_string(height);
            const scene::ui::Window& window = *scene::ui::Window::GetInstance();
            const engine::Rect standings =
                rectOf(scene::ui::UiController::headUpDisplay()->groupWarStandings->GetTransform().Find("Standings"));
            const engine::Rect frame = rectOf(&window.background->GetTransform());
            const engine::Rect close = rectOf(window.background->GetTransform().Find("Close"));
            // The vertical axis points up: the window lies below the standings when its upper
            // edge, YMax, is no higher than their lower edge, YMin. One unit of tolerance absorbs
            // rounding.
            EXPECT_LE(frame.YMax(), standings.YMin() + 1) << where << ": the window reaches into the standings";
            EXPECT_FALSE(close.Overlaps(standings)) << where;
            // Checks each graphic found on the page rather than the page's own rectangle, since a
            // text or icon can stick out although its parent fits. The object's path in the
            // message tells which one it was.
            for (const engine::Graphic* graphic : SectorPage()->GetGameObject().GetComponentsInChildren<engine::Graphic>()) {
                const engine::Rect seen = rectOf(&graphic->GetTransform());
                EXPECT_TRUE(seen.XMin() >= frame.XMin() - 1 && seen.XMax() <= frame.XMax() + 1 && seen.YMin() >= frame.YMin() - 1
                            && seen.YMax() <= frame.YMax() + 1)
                    << where << ": " << graphic->GetGameObject().Path() << " leaves the window";
            }
        }
    // The screen size is static and outlives the test, so later tests would otherwise run at
    // 800x600.
    engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
}

TEST_F(GroupWarPagesTest, TheOverviewPicksItsPlayersAndJudgesTheResult)
{
    // Built for ties. Both sides have 60 points, and Neighbour, Testplayer and Vixen share 30
    // points and 9 kills. Neighbour (1002) is listed before Testplayer (1001), so taking the first
    // entry would pick the wrong player. Only the operations differ, with Testplayer's 5 ahead of
    // Vixen's 4.
    const engine::Json war = {{"warID", 7}, {"dtStart", "2020-05-27T21:30:00Z"}, {"dtEnd", "2020-05-27T22:30:00Z"},
        {"points", 60}, {"opponentPoints", 60}, {"hofPoints", 4}, {"opponentHofPoints", 25},
        {"opponent", {{"$type", "group"}, {"groupID", 88}, {"name", "Red Foxes"}, {"tag", "RF"}}},
        {"members", {Stats(1002, "Neighbour", 77, 30, 9, 2), Stats(1001, "Testplayer", 77, 30, 9, 5)}},
        {"opponentMembers", {Stats(3001, "Vixen", 88, 30, 9, 4), Stats(3005, "Stray", 0, 0, 0, 1)}}};
    GroupWarResult::Open(Info(war), GroupWarResult::Opener::PAGE);
    auto& overview = *Result().overview.Get();
    ASSERT_TRUE(Shown(Result().overview));
    // 23:30 to 00:30 in Berlin: two dates, two natural times (long ago, so neither is "today").
    EXPECT_EQ(TextOf(overview.time), "5/27/2020 11:30 PM - 5/28/2020 12:30 AM");
    EXPECT_EQ(TextOf(overview.duration), "(01h 00m)");
    // A tie goes against the own group and counts as the opponent's win, so the two images are
    // never both defeat here.
    EXPECT_EQ(overview.myResult->GetSprite(), overview.defeatImage) << "equal points are no victory";
    EXPECT_EQ(overview.opponentResult->GetSprite(), overview.victoryImage);
    EXPECT_EQ(TextOf(overview.mostPoints->playerName), StringExtensions::Literal("Testplayer")) << "ties go to the lower id";
    EXPECT_EQ(overview.mostPoints->playerName->GetColor(), vorlApp::social::GroupWarOverview::myColor);
    EXPECT_EQ(TextOf(overview.mostKilled->playerName), StringExtensions::Literal("Testplayer")) << "kills, then points, then id";
    EXPECT_EQ(TextOf(overview.mostOps->playerName), StringExtensions::Literal("Testplayer"));
    EXPECT_EQ(TextOf(overview.mostOps->score), "5");

    // With no own members left, the best player has to come from the opponents and take their
    // colour. Stray has 3 points but no kills: a best score of zero names nobody, so that entry is
    // hidden.
    engine::Json lone = war;
    lone["members"] = engine::Json::array();
    lone["opponentMembers"] = {Stats(3005, "Stray", 0, 3, 0, 1)};
    GroupWarResult::Open(Info(lone), GroupWarResult::Opener::PAGE);
    EXPECT_EQ(TextOf(overview.mostPoints->playerName), StringExtensions::Literal("Stray"));
    EXPECT_EQ(overview.mostPoints->playerName->GetColor(), vorlApp::social::GroupWarOverview::opponentColor);
    EXPECT_FALSE(Shown(overview.mostPoints->groupImage)) << "a player without a group shows no group";
    EXPECT_FALSE(Shown(overview.mostKilled)) << "nobody killed anything";

    lone["opponentMembers"] = engine::Json::array();
    GroupWarResult::Open(Info(lone), GroupWarResult::Opener::PAGE);
    EXPECT_FALSE(Shown(overview.mostPoints) || Shown(overview.mostKilled) || Shown(overview.mostOps)) << "a war without members";

    // The war has a dtEnd, so its details were opened from the overview and closing them returns
    // there. For a running war the same click closes the window.
    Result().OnShowDetailsClick();
    auto& details = *Result().details.Get();
    auto rows = details.opponentMemberStatsContainer->GetComponentsInChildren<vorlApp::social::GroupWarInfoMemberStatsEntry>();
    EXPECT_TRUE(rows.empty());
    Result().OnHideDetailsClick();
    EXPECT_TRUE(Shown(Result().overview)) << "an ended war goes back to its overview";
    // Closing leads to the group window's war page because the war was opened with Opener::PAGE.
    Result().OnHideOverviewClick();
    EXPECT_EQ(ActiveFullscreen(), "group") << "a page's war leads to the war history";
    EXPECT_TRUE(Shown(GroupWindow().myGroupPage->gwPage));
}

TEST_F(GroupWarPagesTest, TheWarsEndPushShowsItsOverviewThroughTheQueueAndClosingLetsTheQueueGoOn)
{
    // The event carries the complete war, so the overview can open without a request. 10 points
    // against 50 make it a defeat.
    vorlApp::core::serverEvent::GroupWarEndEvent end;
    end.groupWar = Info({{"warID", 7}, {"dtStart", "2026-05-28T18:00:00Z"}, {"dtEnd", "2026-05-28T19:00:00Z"}, {"points", 10},
        {"opponentPoints", 50}, {"opponent", {{"$type", "group"}, {"groupID", 88}, {"name", "Red Foxes"}}},
        {"members", {Stats(1001, "Testplayer", 77, 10, 3, 2)}}, {"opponentMembers", engine::Json::array()}});
    end.Fire();
    auto& queue = *Overlay().feedback.Get();
    // Queued behind the war, this message shows whether the result window really holds the queue:
    // it may not appear until the overview is closed.
    queue.AddFeedbackMessage("after the war", {});
    queue.Show();
    Frames(1);
    EXPECT_EQ(ActiveFullscreen(), "groupWarResult");
    EXPECT_TRUE(Result().usesFeedbackController());
    EXPECT_EQ(Result().overview->myResult->GetSprite(), Result().overview->defeatImage);
    EXPECT_EQ(queue.OnScreen(), nullptr) << "the result window holds the queue";
    // Closing hands control back to the queue, and the frame after it lets the next message come
    // up.
    Result().OnHideOverviewClick();
    Frames(1);
    EXPECT_FALSE(Overlay().fullscreenWindow->IsVisible());
    EXPECT_NE(queue.OnScreen(), nullptr) << "the next popup follows";
}

TEST_F(GroupWarPagesTest, TheHistoryListsRunningAndEndedWarsAndOpensOne)
{
    OpenGroupWindow();
    // Showing the page is what asks for the wars; the loading hint must be gone once the answer
    // has been handled.
    GroupWindow().myGroupPage->ShowGroupWarsPage();
    auto& wars = *GroupWindow().myGroupPage->gwPage.Get();
    auto sent = Requests("getGroupWars");
    ASSERT_EQ(sent.size(), 1u);
    const engine::Json foxes = {{"$type", "group"}, {"groupID", 88}, {"name", "Red Foxes"}, {"tag", "RF"}};
    // 22:00 to 23:30 UTC is one UTC date, though Berlin's clock has passed midnight.
    Answer(sent[0].requestID, {{"status", "ok"},
                                  {"groupWars",
                                      {{{"warID", 9}, {"opponent", foxes}, {"dtStart", "2020-05-28T18:00:00Z"}, {"points", 3}, {"opponentPoints", 1}},
                                          {{"warID", 8}, {"opponent", foxes}, {"dtStart", "2020-05-26T22:00:00Z"},
                                              {"dtEnd", "2020-05-26T23:30:00Z"}, {"points", 5}, {"opponentPoints", 5}},
                                          {{"warID", 7}, {"opponent", {{"$type", "user"}, {"name", "Somebody"}}},
                                              {"dtStart", "2026-05-20T10:00:00Z"}, {"dtEnd", "2026-05-21T10:00:00Z"}, {"points", 9},
                                              {"opponentPoints", 2}}}}});
    Frames(2);
    EXPECT_FALSE(Shown(wars.loadingHint));
    std::vector<vorlApp::social::GroupWarListEntry*> rows;
    for (auto* row : wars.listScroller->GetGameObject().GetComponentsInChildren<vorlApp::social::GroupWarListEntry>())
        rows.push_back(row);
    // Only a lower bound is required, so the scroller may hold further rows. The first three
    // follow the order of the answer: wars 9, 8 and 7.
    ASSERT_GE(rows.size(), 3u);
    // 18:00 UTC is 8 PM in Berlin. Without a dtEnd the end is unknown, so the row shows question
    // marks, no duration and Running in place of a result.
    EXPECT_EQ(TextOf(rows[0]->time), "5/28/2020 8:00 PM - ???");
    EXPECT_EQ(TextOf(rows[0]->duration), "");
    EXPECT_EQ(TextOf(rows[0]->resultText), "Running");
    EXPECT_EQ(TextOf(rows[1]->time), "5/27/2020 12:00 AM - 1:30 AM") << "the end as short time: one UTC date";
    // 5 to 5 is a defeat here too, the same rule for ties as in the overview.
    EXPECT_EQ(TextOf(rows[1]->resultText), "Defeat");
    EXPECT_EQ(rows[1]->score->GetColor(), rows[1]->defeatColor);
    // War 7 names a user as the opponent. The row still shows the name and merely leaves out the
    // logo, so one odd entry doesn't cost the whole list.
    EXPECT_EQ(TextOf(rows[2]->opponentName), StringExtensions::Literal("Somebody"));
    EXPECT_FALSE(Shown(rows[2]->opponentLogo)) << "an opponent that is no group shows no logo";
    EXPECT_TRUE(log.Contains("the opponent of the war 7 is no group"));

    rows[1]->OnClick();
    sent = Requests("getGroupWarInfo");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("warID"), "8");
    // This answer has neither points nor members, and the result window has to open all the same.
    Answer(sent[0].requestID, {{"status", "ok"}, {"warInfo", {{"warID", 8}, {"dtStart", "2026-05-26T22:00:00Z"},
                                                                {"dtEnd", "2026-05-26T23:30:00Z"}, {"opponent", foxes}}}});
    Frames(1);
    EXPECT_EQ(ActiveFullscreen(), "groupWarResult");
    // Opened from the history and not by the event, so closing this window must not move the queue
    // on.
    EXPECT_FALSE(Result().usesFeedbackController());

    // With no wars at all the win ratio would be 0 divided by 0; the page has to show 0% instead.
    ReplaceGroup([](engine::Json& group) {
        group["groupWarsTotal"] = 0;
        group["groupWarsWon"] = 0;
    });
    // The result window is still open, so it is closed before the group window is opened and the
    // history asks for its wars again.
    Overlay().HideFullscreen();
    OpenGroupWindow();
    GroupWindow().myGroupPage->ShowGroupWarsPage();
    AnswerAll("getGroupWars", {{"status", "ok"}, {"groupWars", engine::Json::array()}});
    EXPECT_TRUE(Shown(wars.noDataHint));
    EXPECT_EQ(TextOf(wars.warRecord.gwRatioText), "0%");
}

} // namespace
} // namespace grouptest
