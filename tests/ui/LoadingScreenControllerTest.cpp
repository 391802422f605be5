/*
 * Checks how the loading screen adapts to the device's memory and how its simulated progress bar
 * moves. The fixture swaps the global device services for a fake, and Build sets the fake's memory
 * before it creates a screen. The tests then read the quality level, the warning, the bar and its
 * label, moving time on with Frames.
 */
#include "ui/LoadingScreenController.h"

#include <gtest/gtest.h>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/FakeDeviceServices.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ErrorController.h"
#include "ui/LoadingScreenBuilder.h"
#include "ui/UiTest.h"

namespace {

using scene::ui::LoadingScreenController;

class LoadingScreenTest : public uitest::UiTest {
protected:
    LoadingScreenTest() { _previous = engine::DeviceServices::SetInstance(device); }
    ~LoadingScreenTest() override
    {
        // Both the device services and the quality level are global, so they are put back here. A
        // test that ended at the lowest quality would otherwise pass it on to the next one.
        engine::DeviceServices::SetInstance(_previous);
        engine::QualitySettings::SetQualityLevel(engine::QualitySettings::HIGHEST);
    }

    scene::ui::LoadingScreen Build(int memory)
    {
        device->SetSystemMemorySize(memory);
        // Starting from the highest level means that a lower one afterwards was set by the screen
        // itself.
        engine::QualitySettings::SetQualityLevel(engine::QualitySettings::HIGHEST);
        auto screen = scene::ui::BuildLoadingScreen();
        // A frame of zero length lets the screen run once without moving the bar, which therefore
        // still reads 0%.
        Frames(1, 0);
        return screen;
    }

    std::shared_ptr<engine::FakeDeviceServices> device = std::make_shared<engine::FakeDeviceServices>();

private:
    std::shared_ptr<engine::IDeviceServices> _previous;
};

TEST_F(LoadingScreenTest, WeakDevicesRunAtTheLowestQualityAndTheSmallestAreWarned)
{
    struct Case {
        bool etc2;
        int memory;
        bool weak;
    };
    // The limits are inclusive and depend on the first flag: with it 512 is weak and 513 is not,
    // without it 1024 is weak and 1025 is not.
    for (const Case& c : {Case{true, 512, true}, Case{true, 513, false}, Case{false, 1024, true}, Case{false, 1025, false}})
        EXPECT_EQ(LoadingScreenController::IsWeakDevice(c.etc2, c.memory), c.weak) << c.etc2 << " " << c.memory;

    struct Screen {
        int memory;
        int quality;
        bool warned;
    };
    // The two effects have separate limits: 1024 lowers the quality without a warning, 512 does
    // both, 2048 neither.
    for (const Screen& s : {Screen{1024, 0, false}, Screen{512, 0, true}, Screen{2048, engine::QualitySettings::HIGHEST, false}}) {
        SCOPED_TRACE(s.memory);
        auto screen = Build(s.memory);
        EXPECT_EQ(engine::QualitySettings::QualityLevel(), s.quality);
        EXPECT_EQ(screen.controller.lowMemoryWarning->ActiveSelf(), s.warned);
        engine::Object::DestroyImmediate(screen.controller.GetGameObject());
    }
}

TEST_F(LoadingScreenTest, TheBarCreepsToNinetyNinePercentAndFreezesWhileAnErrorShows)
{
    auto screen = Build(4096);
    engine::Image& bar = *screen.controller.loadingImage.Get();
    EXPECT_EQ(screen.controller.txtProgress->GetText(), "0%");
    Frames(1, 1);
    EXPECT_NEAR(bar.FillAmount(), 0.3f, 1e-5);
    EXPECT_EQ(screen.controller.txtProgress->GetText(), "30%");

    screen.errors.ShowNetworkNotReachable();
    // Three seconds pass with the error showing. The bar keeps its 0.3 while the label changes to
    // dashes, and it goes on from there once the errors are hidden.
    Frames(3, 1);
    EXPECT_NEAR(bar.FillAmount(), 0.3f, 1e-5);
    EXPECT_EQ(screen.controller.txtProgress->GetText(), "--");
    screen.errors.HideAllErrors();

    float last = bar.FillAmount();
    // A hundred steps of one second are enough to reach the cap. The check in each step makes sure
    // that the bar never moves back on the way.
    for (int i = 0; i < 100; ++i) {
        Frames(1, 1);
        EXPECT_GE(bar.FillAmount(), last);
        last = bar.FillAmount();
    }
    EXPECT_FLOAT_EQ(bar.FillAmount(), LoadingScreenController::MAX_FAKE_PROGRESS);
    EXPECT_EQ(screen.controller.txtProgress->GetText(), "99%");
}

} // namespace
