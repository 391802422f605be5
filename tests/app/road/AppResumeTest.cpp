/*
 * Checks that coming back to the foreground activates the Facebook service once more. A fake
 * service takes the place of the real one for the length of a test and counts the activations.
 */
#include "RoadTest.h"

#include "engine/services/FakeFacebookService.h"
#include "engine/services/IFacebookService.h"

namespace roadtest {
namespace {

class AppResumeTest : public RoadTest {
protected:
    // The previous service is kept and put back by the destructor, so later tests do not meet this
    // fake.
    AppResumeTest() { _previous = engine::FacebookServices::SetInstance(facebook); }
    ~AppResumeTest() override { engine::FacebookServices::SetInstance(_previous); }

    std::shared_ptr<engine::FakeFacebookService> facebook = std::make_shared<engine::FakeFacebookService>();

private:
    std::shared_ptr<engine::IFacebookService> _previous;
};

TEST_F(AppResumeTest, EveryReturnToTheForegroundAnnouncesTheApplicationAndAPauseDoesNothing)
{
    StartApp();
    facebook->CompleteInit(true);
    ASSERT_EQ(facebook->activations, 1) << "the start announces it once";
    // The count starts at 1. In round 1 the pause leaves it at 1 and the return makes it 2; round
    // 2 goes from 2 to 3.
    for (int round = 1; round <= 2; ++round) {
        runtime.SetApplicationPaused(true);
        EXPECT_EQ(facebook->activations, round);
        runtime.Step(0.1);
        runtime.SetApplicationPaused(false);
        EXPECT_EQ(facebook->activations, round + 1);
    }
}

} // namespace
} // namespace roadtest
