// Screenshots of the defense, duel and revenge screens for a person to look at, written to
// $VORL_SHOTS (default /tmp) at $VORL_SHOT_SIZE (default 1280x720): not part of the suite; run with
// --gtest_also_run_disabled_tests --gtest_filter='*PvpScreens*'.
#include "BattleFixture.h"

#include <cstdio>
#include <cstdlib>

#include "battle/BattleDefenseController.h"
#include "battle/DefensePositionController.h"
#include "engine/codec/Iso8601.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "battle/RevengeDetailsPage.h"
#include "battle/RevengesPage.h"
#include "models/Duel.h"
#include "models/Revenge.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/Window.h"
#include "ui/windows/IDuelPage.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

// Sets up one screen per picture and saves it with Shot. The only expectation is that the file
// could be written; whether the screen looks right is for the viewer to judge.
class PvpScreensTest : public BattleTest {
protected:
    void Shot(const std::string& name)
    {
        const char* folder = std::getenv("VORL_SHOTS");
        const char* size = std::getenv("VORL_SHOT_SIZE");
        int width = 1280;
        int height = 720;
        // sscanf fills only what it can read, so the defaults stay for the rest: "1920x1080" sets
        // both numbers, "1920" just the width, and unreadable text neither.
        if (size)
            std::sscanf(size, "%dx%d", &width, &height);
        // Made anew for each picture and gone when Shot returns, so nothing of it carries over to
        // the next one. For the name "defense" and no variables set, the file is
        // /tmp/pvp-defense.png.
        engine::OffscreenRenderBackend backend(width, height);
        Frames(2, 0.05);
        backend.RenderFrame();
        backend.RenderFrame();
        EXPECT_TRUE(backend.SaveScreenshot(std::string(folder ? folder : "/tmp") + "/pvp-" + name + ".png"));
    }
    ::battle::BattleDefenseController& Defense() { return *battles->townBattle->battleDefense->GetComponent<::battle::BattleDefenseController>(); }
};

TEST_F(PvpScreensTest, DISABLED_Defense)
{
    scene::ui::HeadUpDisplayController::Current()->ShowDefense();
    Seconds(4);
    Shot("defense");
    // Calls the page's submit handler directly in place of clicks, putting a gunner on the slot at
    // index 2. The unit page is then opened for another slot, index 0, so the second picture is
    // taken with both steps done.
    Defense().OnUnitPageSubmit(*Defense().positions[2].Get(), "gunner", 2);
    Defense().OpenBattleDefenceUnitPage(*Defense().positions[0].Get());
    Seconds(1);
    Shot("defense-unit");
}

TEST_F(PvpScreensTest, DISABLED_DuelAndRevenge)
{
    // The same object is read both as a Duel and as a Revenge below, so it has to keep the keys
    // both types read.
    const auto json = engine::Json::parse(R"({"battleID": 3976, "opponent": {"$type": "userProfile", "userID": 3101, "name": "Rusty Nail", "rank": 3,
        "image": "1.2.3.0.4.5.2.1.0.1", "group": {"$type": "group", "groupID": 87, "name": "Grey Wolves", "tag": "GW", "image": "2.5.11"}},
      "units": {"trooper2": 6, "gunner": 4, "sniper": 2}, "positions": {"trooper2": 0, "gunner": 1, "sniper": 4},
      "wares": {"money": 840, "whisky": 12, "bubbly": 0, "schnaps": 5, "beer": 30}, "skin": "default"})");
    // The protection is applied before the pages open, and its far end date keeps it running
    // whenever the pictures are taken.
    ApplyWorld([](engine::Json& user) { user["durationItems"] = {{"pvpProtection", "2099-01-01T00:00:00Z"}}; });
    auto duel = json.get<vorlApp::models::Duel>();
    // The duel is captured by value, so the callback does not depend on this local still being
    // alive when the page calls it.
    scene::ui::Window::Show<scene::ui::IDuelPage>(scene::ui::IDuelPage::TAG, [duel](scene::ui::IDuelPage* page) { page->UpdateData(duel); });
    Seconds(1);
    Shot("duel");
    ::battle::RevengeDetailsPage::Open(json.get<Assets::scripts::models::Revenge>());
    Seconds(1);
    Shot("revenge");
    scene::ui::Window::Show(::battle::RevengesPage::TAG);
    // The page needs these frames to send its request; the loop below only sees what has been sent
    // by then.
    Frames(2, 0.05);
    // Counted from the server's present time, so the first revenge always has 5000 s, about 83
    // minutes, left. The second one ended in 2020, which puts a running and an expired entry in
    // the same picture.
    const auto end = engine::FormatIso8601(vorlApp::App::ServerNow() + std::chrono::seconds(5000));
    // Answers are matched by request ID, and only the request for the revenges gets one; the
    // others are taken from the queue and dropped.
    for (const auto& sent : TakeRequests())
        if (sent.action == "getPossibleRevenges")
            Answer(sent.requestID, {{"status", "ok"}, {"battles", engine::Json::parse(R"([
        {"battleID": 11, "dtRevengeEnd": ")" + end + R"(", "role": "defender", "result": "lose", "isGroupWar": false, "revengeID": 0,
         "opponent": {"$type": "user", "userID": 8, "name": "Black Lotus", "rank": 5, "image": "2.4.1.0.2.6.3.0.1.1"}},
        {"battleID": 12, "dtRevengeEnd": "2020-01-01T00:00:00Z", "role": "defender", "result": "lose", "isGroupWar": false, "revengeID": 0,
         "opponent": {"$type": "user", "userID": 9, "name": "Old Hand", "rank": 2, "image": "1.5.2.0.1.2.0.1.0.1"}}])")}});
    Seconds(1);
    Shot("revenges");
}

} // namespace
} // namespace battletest
