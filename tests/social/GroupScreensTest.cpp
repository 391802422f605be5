/*
 * Renders the group and group war screens offscreen and saves each as PNG files. The tests walk
 * through the windows in one continuous session, so each step must close or hide what the next
 * picture should not show. Data comes from the "groups" fixture, either as answers to waiting
 * requests, as objects parsed straight from it, or as edits of the group model. Apart from a few
 * guards on the way, only the drawing and saving are checked, so a page with wrong content still
 * passes.
 */
#include "GroupFixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "core/App.h"
#include "core/actions/GetGroup.h"
#include "core/actions/GetGroupWarInfo.h"
#include "engine/codec/Iso8601.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "engine/render/Screen.h"
#include "social/group/GroupPagesController.h"
#include "social/group/GroupWarResult.h"
#include "social/group/GroupWarSectorDetailsPage.h"
#include "social/group/MyGroupPage.h"
#include "social/group/SearchPage.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/Window.h"

namespace grouptest {
namespace {

// Every page of the group features drawn at three sizes, as a person sees it: the pictures go to
// $VORL_SCREENSHOT_DIR when it is set (to look at them), else to a temporary folder. Each must draw
// and write; what they show is for the eye, and for the other tests.
class GroupScreensTest : public GroupTest {
protected:
    // The screen size is shared beyond this test and Shot leaves it at 800 x 600, so the default
    // is put back for whatever runs next.
    ~GroupScreensTest() override { engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT); }

    // Writes three files per name, such as "group-own-1280x720.png". The failures are not fatal,
    // so one bad size doesn't stop the others.
    void Shot(const std::string& name)
    {
        const char* wanted = std::getenv("VORL_SCREENSHOT_DIR");
        const std::filesystem::path dir = wanted ? std::filesystem::path(wanted) : _dir.Path();
        for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{800, 600}}) {
            engine::Screen::SetSize(width, height);
            // The new size needs frames to reach the layout before the drawing; the backend is
            // then made in that same size.
            Frames(2);
            engine::OffscreenRenderBackend backend(width, height);
            backend.RenderFrame();
            const auto path = dir / (name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
            EXPECT_TRUE(backend.SaveScreenshot(path.string())) << path;
            EXPECT_TRUE(std::filesystem::exists(path)) << path;
        }
    }

    static engine::Json WarsFixture() { return worldtest::ReadFixture("groups"); }

private:
    testing_support::TempDir _dir;
};

TEST_F(GroupScreensTest, TheGroupWindowsPagesDraw)
{
    const engine::Json fixture = WarsFixture();
    Overlay().ShowFullscreen("group");
    Frames(1);
    Shot("group-own");

    auto* window = dynamic_cast<vorlApp::social::GroupPagesController*>(
        Overlay().fullscreenWindow->GetGameObject().GetTransform().Find("Group")->GetGameObject().GetComponent<scene::ui::FullscreenWindow>());
    ASSERT_NE(window, nullptr);
    vorlApp::social::MyGroupPage& own = *window->myGroupPage.Get();
    // The fixture's group must contain member 1002, since the result of the lookup is dereferenced
    // at once.
    own.ShowMemberEditor(*Models::group()->members.Find(1002));
    Shot("group-member");
    own.HideMemberEditor();
    own.OnEditImageClick();
    Shot("group-logo");
    own.OnCloseImageEditorClick();
    own.ShowGroupWarsPage();
    Frames(1);
    engine::Json wars = engine::Json::array();
    // Only the fields of a list entry are copied, so the list is drawn from no more than these.
    for (const auto& war : fixture["wars"])
        wars.push_back({{"warID", war["warID"]}, {"opponent", war["opponent"]}, {"dtStart", war["dtStart"]}, {"dtEnd", war["dtEnd"]},
            {"points", war["points"]}, {"opponentPoints", war["opponentPoints"]}});
    // AnswerAll empties the request queue and answers just this action; other requests waiting at
    // that moment are dropped. If none matches, nothing is answered and no check fails, but the
    // picture shows the page without its data.
    AnswerAll("getGroupWars", {{"status", "ok"}, {"groupWars", wars}});
    Shot("group-wars");
    own.HideGroupWarsPage();

    window->ShowSearch();
    Frames(1);
    engine::Json groups = engine::Json::array();
    // Each group is copied, as the fixture is const and the answer needs a type name added.
    for (auto group : fixture["groups"]) {
        group["$type"] = "group";
        groups.push_back(group);
    }
    AnswerAll("searchGroups", {{"status", "ok"}, {"groups", groups}});
    Shot("group-search");
    AnswerAll("markApplicationsRead", {{"status", "ok"}});
    // The other group's profile is parsed from the fixture and handed to the window, so this
    // picture needs no answer.
    auto foreign = std::make_shared<vorlApp::core::actions::GroupProfileModel>();
    from_json(fixture["groups"][0], *foreign);
    window->ShowGroup(foreign);
    Shot("group-foreign");
    window->searchPage->OnHideResultClick();
    // The town gets a lawyer of level 1 before the create page opens, so that the page is drawn
    // with this building present.
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) { town["buildings"]["lawyer"]["level"] = 1; });
    window->OnShowCreateClick();
    Shot("group-create");
}

TEST_F(GroupScreensTest, TheGroupWarsPagesDraw)
{
    const engine::Json fixture = WarsFixture();
    // The finished war is parsed into the info object that the result window takes, again without
    // a request.
    vorlApp::core::actions::GroupWarInfo ended;
    from_json(fixture["wars"][0], ended);
    vorlApp::social::GroupWarResult::Open(ended, vorlApp::social::GroupWarResult::Opener::PAGE);
    Shot("war-overview");
    // The button is reached through the names of its parent objects, so renaming one of them
    // breaks this step.
    Press(engine::WeakRef<engine::Button>(Overlay().GetGameObject().GetTransform().Find(
        "Fullscreen/GroupWarResult/Overview/Details")->GetGameObject().GetComponent<engine::Button>()));
    Shot("war-details");
    Overlay().HideFullscreen();

    scene::ui::UiController::headUpDisplay()->groupWarCountdown->SetActive(true);
    Shot("hud-countdown");
    scene::ui::Window::Show("groupWarRegistration");
    Shot("war-registration");
    scene::ui::Window::Hide(false);
    scene::ui::Window::Show("ranks");
    Shot("ranks");
    scene::ui::Window::Hide(false);

    // One reading of the server's clock serves for all the times below, so that they keep their
    // exact distances from each other.
    const engine::DateTime now = vorlApp::App::ServerNow();
    ReplaceGroup([&](engine::Json& group) {
        const engine::Json& war = fixture["runningWar"];
        engine::Json sectors = engine::Json::array();
        // The sectors differ in each value that counts up: for i = 3 it is sectorID 203 with 40
        // points, conquered 20 minutes ago.
        for (int i = 0; i < 10; ++i)
            sectors.push_back({{"sectorID", 200 + i}, {"owner", war["sectorOwners"][i]}, {"points", 10 * (i + 1)}, {"units", war["units"]},
                {"positions", war["positions"]}, {"dtConquer", engine::FormatIso8601(now - std::chrono::minutes(5 * (i + 1)))}});
        // Only this sector has a battle end, 90 seconds ahead, which makes it the busy one in the
        // picture below.
        sectors[3]["dtBattleEnd"] = engine::FormatIso8601(now + std::chrono::seconds(90));
        group["groupWar"] = {{"warID", 9}, {"dtStart", engine::FormatIso8601(now - std::chrono::minutes(30))}, {"opponent", war["opponent"]},
            {"points", 140}, {"opponentPoints", 95}, {"sectors", sectors}};
        // The war is running now, so the registration from the fixture's group is taken out of the
        // model.
        group.erase("groupWarRegistration");
    });
    // The HUD's items, as the scene root switches them on while a war is announced or runs.
    auto* hud = scene::ui::UiController::headUpDisplay();
    hud->groupWarStandings->SetActive(true);
    Shot("hud-standings");
    // The argument is a position in the array built above, not a sectorID, as those start at 200.
    // Positions 3, 0 and 5 give the busy, own and npc pictures.
    vorlApp::social::GroupWarSectorDetailsPage::Open(3);
    Shot("war-sector-busy");
    scene::ui::Window::Hide(false);
    vorlApp::social::GroupWarSectorDetailsPage::Open(0);
    Shot("war-sector-own");
    scene::ui::Window::Hide(false);
    vorlApp::social::GroupWarSectorDetailsPage::Open(5);
    Shot("war-sector-npc");
}

} // namespace
} // namespace grouptest
