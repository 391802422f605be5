// Screenshots of the battle's screens for a person to look at, written to $VORL_SHOTS (default
// /tmp): not part of the suite; run with --gtest_also_run_disabled_tests --gtest_filter='*Screens*'.
#include "BattleFixture.h"

#include <cstdlib>

#include "battle/BattleReport.h"
#include "battle/BattleReportsPage.h"
#include "battle/CannedBattle.h"
#include "battle/StartPositionController.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "models/profiles/NpcProfile.h"
#include "ui/OverlayController.h"
#include "ui/transitions/Transitions.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

class BattleScreensTest : public BattleTest {
protected:
    // Writes the current view as battle-<name>.png. VORL_SHOT_SIZE is read as width x height, for
    // example 1920x1080. Without it the picture is 1280 by 720, and a value that is only partly
    // readable, such as 800, sets the width and leaves the height at 720.
    void Shot(const std::string& name)
    {
        const char* folder = std::getenv("VORL_SHOTS");
        const char* size = std::getenv("VORL_SHOT_SIZE");
        int width = 1280;
        int height = 720;
        if (size)
            std::sscanf(size, "%dx%d", &width, &height);
        engine::OffscreenRenderBackend backend(width, height);
        Frames(2, 0.05);
        backend.RenderFrame();
        backend.RenderFrame();
        EXPECT_TRUE(backend.SaveScreenshot(std::string(folder ? folder : "/tmp") + "/battle-" + name + ".png"));
    }
};

// One session walks through all the screens, so each shot depends on the state the steps before it
// left behind. The only expectation is that each picture could be saved; what it shows is left to
// the viewer. The DISABLED_ prefix is what makes GoogleTest pass over it in a normal run.
TEST_F(BattleScreensTest, DISABLED_SetupPlaybackReportAndList)
{
    scene::ui::Window::Show("menu");
    Frames(3, 0.05);
    Shot("menu");
    scene::ui::Window::Hide(false);
    Seconds(1);
    vorlApp::town::BattleTargetModel target(2, std::make_shared<vorlApp::models::profiles::NpcProfile>("mafia"),
                                            {{"trooper2", 8}, {"gunner", 4}, {"support2", 3}}, {{"trooper2", 1}, {"gunner", 2}, {"support2", 3}},
                                            "default");
    scene::transitions::Transitions::FadeTo(std::make_shared<vorlApp::town::ABattleLocationTown::BattleStartState>(*npc, target));
    Seconds(3);
    Shot("setup");
    // The submits go straight to the start controller, so no unit page has to be open. Indexes 0
    // and 4 are filled here, and index 1 is the one whose page is opened afterwards.
    NpcStart().OnUnitPageSubmit(*NpcStart().attackerPositions[0].Get(), "trooper", 8);
    NpcStart().OnUnitPageSubmit(*NpcStart().attackerPositions[4].Get(), "engineer", 4);
    Seconds(4);
    Shot("setup-placed");
    NpcStart().OpenBattleStartUnitPage(*NpcStart().attackerPositions[1].Get());
    Frames(3, 0.05);
    Shot("unit-page");
    scene::ui::Window::Hide(false);

    // A prepared record stands in for a server answer, with the attacker as winner. The first 5
    // seconds lead to the playback shot, and the 60 after that carry the battle on to its report.
    auto battle = ::battle::CannedBattle::Make({.sectorID = 2, .winner = "attacker"});
    scene::transitions::Transitions::InstantReplace(battles->GetBattlePlay(battle));
    Seconds(5);
    Shot("playback");
    Seconds(60);
    Shot("report");
    scene::ui::FullscreenWindow::Hide();
    Seconds(1);
    scene::ui::Window::Show(::battle::BattleReportsPage::COLLECTION_TAG);
    Frames(2, 0.05);
    // Only the list request is answered; whatever else was queued is taken out and dropped. The
    // three rows cover a win, a loss and a battle without a result, against both computer and user
    // opponents.
    for (const auto& sent : TakeRequests())
        if (sent.action == "getBattles")
            Answer(sent.requestID, {{"status", "ok"},
                                    {"battles", engine::Json::parse(R"([
        {"battleID": 5001, "sectorID": 2, "dtEnd": "2026-06-01T10:00:00Z", "role": "attacker", "result": "win", "opponent": {"$type": "npc", "faction": "mafia"}, "revengeID": 0},
        {"battleID": 5002, "sectorID": 500, "dtEnd": "2026-06-01T10:00:00Z", "role": "defender", "result": "lose", "opponent": {"$type": "user", "userID": 8, "name": "Cy", "rank": 5, "image": ""}, "revengeID": 0},
        {"battleID": 5003, "sectorID": 1004, "dtEnd": "2026-05-01T10:00:00Z", "role": "attacker", "result": "none", "opponent": {"$type": "npc", "faction": "mafia"}, "revengeID": 0}])")}});
    Frames(3, 0.05);
    Shot("reports");
    // Everything logged above or below plain information goes to stderr, so problems show up next
    // to the pictures.
    for (const auto& [level, line] : log.lines)
        if (level != engine::LogLevel::Info)
            std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace
} // namespace battletest
