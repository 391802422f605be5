// Screenshots of the defense, duel and revenge screens for a person to look at, written to
// $VORL_SHOTS (default /tmp) at $VORL_SHOT_SIZE (default 1280x720): not part of the suite; run with
// --gtest_also_run_disabled_tests --gtest_filter='*PvpScreens*'.
#include "BattleFixture.h"

#include <cstdio>
#include <cstdlib>

#include "battle/BattleDefenseController.h"
#include "battle/DefensePositionController.h"
#include "engine/render/OffscreenRenderBackend.h"
#include "ui/HeadUpDisplayController.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

class PvpScreensTest : public BattleTest {
protected:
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
        EXPECT_TRUE(backend.SaveScreenshot(std::string(folder ? folder : "/tmp") + "/pvp-" + name + ".png"));
    }
    ::battle::BattleDefenseController& Defense() { return *battles->townBattle->battleDefense->GetComponent<::battle::BattleDefenseController>(); }
};

TEST_F(PvpScreensTest, DISABLED_Defense)
{
    scene::ui::HeadUpDisplayController::Current()->ShowDefense();
    Seconds(4);
    Shot("defense");
    Defense().OnUnitPageSubmit(*Defense().positions[2].Get(), "gunner", 2);
    Defense().OpenBattleDefenceUnitPage(*Defense().positions[0].Get());
    Seconds(1);
    Shot("defense-unit");
}

} // namespace
} // namespace battletest
