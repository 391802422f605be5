/*
 * Drives the timer controller through simulated time: Advance moves a manual clock and steps the
 * engine together, and callbacks record the server time and value of their calls for comparison.
 * The controller and App are reached through static functions, so the fixture resets that state
 * before and after its tests. Timers registered before the UI is ready only wait, so tests that
 * expect ticks make it ready first. The tick rule itself is checked on a bare Timer that is handed
 * the time directly.
 */
#include "core/TimerController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "core/App.h"
#include "core/FakeUserInterface.h"
#include "core/Timer.h"
#include "engine/scene/SceneTestSupport.h"
#include "support/Statics.h"

namespace {

using engine::DateTime;
using engine::FromSeconds;
using engine::LogLevel;
using vorlApp::App;
using vorlApp::ArgumentException;
using vorlApp::ArgumentNullException;
using vorlApp::core::Timer;
using vorlApp::core::TimerController;
using vorlApp::core::TimerHandle;

// One callback call: the seconds since the test began on the server clock, and the value passed.
struct Call {
    double at;
    double value;
};

class TimerControllerTest : public enginetest::RuntimeTest {
protected:
    TimerControllerTest()
    {
        testing_support::ResetStatics();
        ui = coretest::FakeUserInterface::Install();
        App::SetDeviceClock(device);
    }
    ~TimerControllerTest() override
    {
        // Runs before the fixture's own members are destroyed, so the static state is reset while
        // the fake UI and the clock still exist.
        testing_support::ResetStatics();
    }

    // The game scene's root and a ready UI, as the timers find them in the game.
    void GameReady()
    {
        ui->CreateSceneRoot();
        ui->SetReady();
    }

    // Runs frames, the device clock moving with them.
    void Advance(double seconds, double frame = 0.05)
    {
        // Rounds because the division can land a hair below a whole number, where a plain cast
        // would run one frame too few. With the default frame, 0.65 s is 13 frames.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / frame)); i < n; ++i) {
            device->Advance(frame);
            runtime.Step(frame);
        }
    }

    double Elapsed() const { return engine::ToSeconds(App::ServerNow() - start); }
    TimerController::TickDelegate Record(std::vector<Call>& calls)
    {
        // The lambda refers to calls, so the vector must outlive the timer. The tests declare it
        // before the handle: locals are destroyed in reverse order, so the handle deregisters
        // first.
        return [this, &calls](double value) { calls.push_back({Elapsed(), value}); };
    }

    std::shared_ptr<coretest::FakeUserInterface> ui;
    std::shared_ptr<engine::ManualClock> device = std::make_shared<engine::ManualClock>();
    // Initialised from device, so it must stay declared after it. It is second 0 of each test.
    DateTime start = device->UtcNow();
};

TEST_F(TimerControllerTest, CountdownTicksEachSecondThenLeavesTheListThenIsDone)
{
    GameReady();
    std::vector<Call> ticks;
    std::optional<double> doneAt;
    std::size_t countWhenDone = 99;
    TimerHandle handle = TimerController::RegisterTimer(start + FromSeconds(2.4), Record(ticks), 1, [&] {
        doneAt = Elapsed();
        countWhenDone = TimerController::Count();
    });
    Advance(5);

    ASSERT_EQ(ticks.size(), 4u);
    // Passes come at 0, 1, 2 and 3 s. At 2 s the ceiling of the remaining 0.4 s is 1, so the timer
    // goes on; at 3 s the ceiling of -0.6 is 0, which gives a last tick and ends it.
    const double expected[] = {2.4, 1.4, 0.4, -0.6};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(ticks[i].at, static_cast<double>(i), 1e-9) << i;
        EXPECT_NEAR(ticks[i].value, expected[i], 1e-9) << i;
    }
    ASSERT_TRUE(doneAt);
    EXPECT_NEAR(*doneAt, 3, 1e-9);
    // The timer has already left the list when its done callback runs.
    EXPECT_EQ(countWhenDone, 0u);
    EXPECT_FALSE(handle.Registered());
    EXPECT_FALSE(TimerController::IsRunning());
}

TEST_F(TimerControllerTest, CountdownAlreadyPastIsDoneOnTheNextPass)
{
    GameReady();
    struct Case {
        int interval;
        bool ticks;
    };
    // 5.3 s past: the ceiling of the remaining time is -5.
    const Case cases[] = {{1, true}, {5, true}, {2, false}, {60, false}};
    // -5 is a multiple of 1 and 5, so those timers tick once and end; 2 and 60 leave a remainder,
    // so they end without a tick. Each round empties the list, so the next registration starts the
    // routine with an immediate pass and the value is still -5.3.
    for (const Case& c : cases) {
        std::vector<Call> ticks;
        int done = 0;
        TimerHandle handle = TimerController::RegisterTimer(App::ServerNow() - FromSeconds(5.3), Record(ticks), c.interval,
                                                            [&] { ++done; });
        Advance(2);
        EXPECT_EQ(done, 1) << c.interval;
        ASSERT_EQ(ticks.size(), c.ticks ? 1u : 0u) << c.interval;
        if (c.ticks) {
            EXPECT_NEAR(ticks[0].value, -5.3, 1e-9);
        }
    }
}

TEST(TimerTickRule, TicksWhereTheCeilingIsAMultipleOfTheInterval)
{
    const DateTime end = engine::FromUnixMilliseconds(1'700'000'000'000);
    struct Case {
        double remaining;
        bool ticks;
        bool done;
    };
    // 119.5 has the ceiling 120, a multiple of 60, and ticks; 60.2 gives 61 and does not. Being
    // done depends on the remaining time alone: -59.5 gives -59, so that timer ends without a
    // tick.
    const Case cases[] = {
        {120.0, true, false}, {119.5, true, false}, {119.0, false, false}, {60.2, false, false},
        {60.0, true, false},  {59.9, true, false},  {1.0, false, false},   {0.3, false, false},
        {0.0, true, true},    {-0.5, true, true},   {-59.5, false, true},  {-60.0, true, true},
    };
    for (const Case& c : cases) {
        int ticks = 0;
        int done = 0;
        Timer timer(end, [&](double) { ++ticks; }, 60, [&] { ++done; });
        timer.HandleTick(end - FromSeconds(c.remaining));
        EXPECT_EQ(ticks, c.ticks ? 1 : 0) << c.remaining;
        EXPECT_EQ(done, c.done ? 1 : 0) << c.remaining;
    }
}

TEST_F(TimerControllerTest, LastTimerLeavingStopsTheRoutineAndANewOneStartsIt)
{
    GameReady();
    std::vector<Call> first;
    TimerHandle up = TimerController::RegisterUpTimer(start, Record(first));
    EXPECT_TRUE(TimerController::IsRunning());
    Advance(1.5);
    // One pass ran at registration and one at 1 s.
    ASSERT_EQ(first.size(), 2u);

    TimerController::DeregisterTimer(up.Get());
    EXPECT_FALSE(up.Registered());
    EXPECT_FALSE(TimerController::IsRunning());
    Advance(3);
    EXPECT_EQ(first.size(), 2u);

    std::vector<Call> second;
    TimerHandle again = TimerController::RegisterUpTimer(start, Record(second));
    EXPECT_TRUE(TimerController::IsRunning());
    Advance(1);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_NEAR(second[0].value, 4.5, 1e-9);
    // Aligned again: 4.5 s was half past, so the next pass came half a second later.
    EXPECT_NEAR(second[1].at, 5.0, 1e-9);

    // Letting go of the handle deregisters too.
    again = TimerHandle();
    EXPECT_EQ(TimerController::Count(), 0u);
    EXPECT_FALSE(TimerController::IsRunning());
}

TEST_F(TimerControllerTest, FailingCallbacksAreLoggedAndStopNothing)
{
    GameReady();
    int done = 0;
    std::vector<Call> others;
    TimerHandle throwingTick = TimerController::RegisterTimer(
        start + FromSeconds(1.5), [](double) { throw std::runtime_error("tick failed"); }, 1, [&] { ++done; });
    TimerHandle throwingDone =
        TimerController::RegisterTimer(start + FromSeconds(0.5), [] { throw std::logic_error("done failed"); });
    TimerHandle other = TimerController::RegisterUpTimer(start, Record(others));
    Advance(3.5);

    // Passes at 0, 1, 2 and 3 s; the two registered after the first pass join from 1 s on.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(others.size(), 3u);
    EXPECT_EQ(TimerController::Count(), 1u);
    EXPECT_TRUE(log.Contains("tick failed"));
    EXPECT_TRUE(log.Contains("done failed"));
    // The throwing tick fails at 0, 1 and 2 s, the throwing done callback once at 1 s. The failure
    // at 2 s does not keep the first timer's done callback from running.
    EXPECT_EQ(log.Count(LogLevel::Exception), 4u);
}

TEST_F(TimerControllerTest, PassesAlignToWholeSecondsOfServerTime)
{
    GameReady();
    App::SetServerTimeDelta(std::chrono::milliseconds(300));
    std::vector<Call> ticks;
    TimerHandle up = TimerController::RegisterUpTimer(start, Record(ticks));
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0].value, 0.3, 1e-9);

    // The server clock starts 0.3 s past a whole second. After 0.65 s it is at 0.95, still short
    // of a pass; one more frame of 0.05 s brings it to 1.0.
    Advance(0.65);
    EXPECT_EQ(ticks.size(), 1u);
    Advance(0.05);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_NEAR(ticks[1].value, 1.0, 1e-9);
    Advance(1.0);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks[2].value, 2.0, 1e-9);
}

TEST_F(TimerControllerTest, NothingAdvancesUntilTheUiRootIsInitialised)
{
    ui->CreateSceneRoot();
    std::vector<Call> ticks;
    int done = 0;
    TimerHandle up = TimerController::RegisterUpTimer(start, Record(ticks));
    TimerHandle timeout = TimerController::RegisterTimer(start + FromSeconds(2), [&] { ++done; });
    TimerHandle gone = TimerController::RegisterUpTimer(start, Record(ticks));
    // Deregistered while still waiting; if it were kept, SetReady would add a second call to
    // ticks.
    gone.Reset();
    Advance(5);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(TimerController::IsRunning());

    ui->SetReady();
    // SetReady itself leads to the first pass, with no frame in between. Missed seconds are not
    // made up: the up timer gets a single call with 5, and the timeout due at 2 s ends now.
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0].value, 5, 1e-9);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(TimerController::IsRunning());
}

TEST_F(TimerControllerTest, TimersLeavingDuringAPassAreNotTickedAndNewOnesWaitForTheNext)
{
    GameReady();
    std::vector<Call> later;
    std::vector<Call> added;
    auto laterHandle = std::make_unique<TimerHandle>();
    TimerHandle addedHandle;
    int firstTicks = 0;
    // Its first tick drops the later timer, as a page going away with its handle would.
    TimerHandle first = TimerController::RegisterUpTimer(start, [&](double) {
        // The first call comes at registration, before the later timer exists. The second comes in
        // the pass at 1 s, where this timer runs ahead of the later one and drops it before its
        // turn.
        if (++firstTicks == 2) {
            laterHandle.reset();
            addedHandle = TimerController::RegisterUpTimer(start, Record(added));
        }
    });
    *laterHandle = TimerController::RegisterUpTimer(start, Record(later));
    Advance(1);
    ASSERT_EQ(firstTicks, 2);
    EXPECT_TRUE(later.empty());
    EXPECT_TRUE(added.empty());

    Advance(1);
    EXPECT_TRUE(later.empty());
    ASSERT_EQ(added.size(), 1u);
    EXPECT_NEAR(added[0].at, 2, 1e-9);
}

TEST_F(TimerControllerTest, RoutineOutlivesTheSceneRootOnItsOwnHost)
{
    GameReady();
    std::vector<Call> ticks;
    TimerHandle up = TimerController::RegisterUpTimer(start, Record(ticks));
    engine::Object::Destroy(ui->SceneRoot()->GetGameObject());
    // The routine ended with the scene root, so no pass runs, yet the timer stays registered.
    Advance(2);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_FALSE(TimerController::IsRunning());

    // The next registration starts it again; with no scene root it runs on its own object, which
    // survives scene loads.
    TimerHandle timeout = TimerController::RegisterTimer(start + FromSeconds(60), [] {});
    // Registering restarts the routine with an immediate pass, which ticks the older timer too.
    EXPECT_EQ(ticks.size(), 2u);
    runtime.Scenes().Register("Game", [](engine::Scene&) {});
    runtime.Scenes().LoadScene("Game");
    Advance(2);
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_TRUE(TimerController::IsRunning());
}

TEST_F(TimerControllerTest, RegistrationArgumentsAndHandles)
{
    for (int interval : {0, -1}) {
        try {
            (void)TimerController::RegisterTimer(start, [](double) {}, interval);
            ADD_FAILURE() << interval;
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.what(), "interval = " + std::to_string(interval));
        }
    }
    try {
        (void)TimerController::RegisterUpTimer(start, nullptr);
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_STREQ(e.what(), "tick");
    }
    EXPECT_EQ(TimerController::Count(), 0u);

    TimerHandle a = TimerController::RegisterTimer(start + FromSeconds(10), [] {});
    TimerHandle b = TimerController::RegisterTimer(start + FromSeconds(10), [](double) {}, 1);
    EXPECT_EQ(TimerController::Count(), 2u);
    vorlApp::core::ITimer* timer = a.Get();
    // Repeating the call with the same pointer or passing null changes nothing, and neither does
    // the later Reset of a handle whose timer is already out.
    TimerController::DeregisterTimer(timer);
    TimerController::DeregisterTimer(timer);
    TimerController::DeregisterTimer(nullptr);
    EXPECT_EQ(TimerController::Count(), 1u);
    a.Reset();
    // Moving hands the registration on and leaves the count alone; overwriting the new holder with
    // an empty handle removes the timer.
    TimerHandle moved = std::move(b);
    EXPECT_EQ(TimerController::Count(), 1u);
    moved = TimerHandle();
    EXPECT_EQ(TimerController::Count(), 0u);
}

} // namespace
