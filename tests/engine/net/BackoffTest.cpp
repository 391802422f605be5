/*
 * Checks the series of reconnect delays: growth by a multiplier, random jitter, the cap and the
 * restart after Reset. Most tests fix the random value or switch the jitter off, so that exact
 * delays can be compared; the one with the default source can check only bounds.
 */
#include "engine/net/Backoff.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Backoff;
using engine::BackoffSettings;
using std::chrono::milliseconds;

// Takes the backoff by reference, so each call continues the series where the last one stopped.
// Fractions of a millisecond are cut off.
std::vector<milliseconds> Delays(Backoff& backoff, int count)
{
    std::vector<milliseconds> delays;
    for (int i = 0; i < count; ++i)
        delays.push_back(std::chrono::duration_cast<milliseconds>(backoff.NextDelay()));
    return delays;
}

TEST(Backoff, DoublesFromOneSecondUpToTheCapAndStartsOverAfterReset)
{
    // A random value of 0.5 is the middle of the jitter range: factor 1.
    Backoff backoff({}, [] { return 0.5; });
    // The fourth delay would be 8000 ms and is held at the cap of 5000.
    EXPECT_EQ(Delays(backoff, 5), (std::vector<milliseconds>{milliseconds(1000), milliseconds(2000),
                                      milliseconds(4000), milliseconds(5000), milliseconds(5000)}));
    backoff.Reset();
    EXPECT_EQ(Delays(backoff, 2), (std::vector<milliseconds>{milliseconds(1000), milliseconds(2000)}));
}

TEST(Backoff, JitterStaysWithinHalfAndOneAndAHalfBeforeTheCap)
{
    struct Case {
        double random;
        std::vector<milliseconds> expected;
    };
    // The factor runs from 0.5 at random 0 to 1.5 at random 1, and the cap applies after it. With
    // 0.0 the fourth delay is 8000 * 0.5 = 4000, not half the cap; with 0.25 it is 8000 * 0.75 =
    // 6000, cut to 5000.
    const Case cases[] = {
        {0.0, {milliseconds(500), milliseconds(1000), milliseconds(2000), milliseconds(4000), milliseconds(5000)}},
        {1.0, {milliseconds(1500), milliseconds(3000), milliseconds(5000), milliseconds(5000), milliseconds(5000)}},
        // Out-of-range sources are clamped rather than trusted.
        {-3.0, {milliseconds(500), milliseconds(1000), milliseconds(2000), milliseconds(4000), milliseconds(5000)}},
        {0.25, {milliseconds(750), milliseconds(1500), milliseconds(3000), milliseconds(5000), milliseconds(5000)}},
    };
    for (const auto& c : cases) {
        Backoff backoff({}, [&] { return c.random; });
        EXPECT_EQ(Delays(backoff, 5), c.expected) << "random " << c.random;
    }
}

TEST(Backoff, DefaultRandomSourceKeepsTheBoundsAndALongOutageStaysAtTheCap)
{
    Backoff backoff;
    for (int i = 0; i < 200; ++i) {
        backoff.Reset();
        auto first = backoff.NextDelay();
        ASSERT_GE(first, milliseconds(500));
        ASSERT_LE(first, milliseconds(1500));
    }
    // Doubling this often without a limit would overflow even a double, so the growth itself has
    // to be bounded.
    for (int i = 0; i < 10000; ++i)
        backoff.NextDelay();
    auto late = backoff.NextDelay();
    EXPECT_GE(late, milliseconds(500));
    EXPECT_LE(late, milliseconds(5000));
}

TEST(Backoff, SettingsShapeTheSeries)
{
    // Without jitter the default random source has no effect: 20, 60, then 180 cut to 100.
    BackoffSettings settings{.initialDelay = milliseconds(20), .maxDelay = milliseconds(100), .multiplier = 3,
        .randomizationFactor = 0};
    Backoff backoff(settings);
    EXPECT_EQ(Delays(backoff, 4),
        (std::vector<milliseconds>{milliseconds(20), milliseconds(60), milliseconds(100), milliseconds(100)}));
}

} // namespace
