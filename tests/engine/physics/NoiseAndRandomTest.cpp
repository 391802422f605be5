/*
 * Samples the noise function along a long line for range, smoothness and odd inputs, then checks
 * random draws from a scripted source and from a seed. The random source is shared by all callers
 * of Random, so the fixture resets it after each test.
 */
#include "engine/physics/PerlinNoise.h"
#include "engine/scene/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using engine::PerlinNoise;
using engine::Random;

TEST(PerlinNoise, SmoothWithinZeroAndOneAndTheSameEveryRun)
{
    float low = 1;
    float high = 0;
    for (int i = 0; i < 4000; ++i) {
        // Runs from -300 to about 392, so negative coordinates and the crossing of zero are
        // covered too.
        const float x = static_cast<float>(i) * 0.173f - 300;
        const float y = static_cast<float>(i % 97) * 0.31f;
        const float value = PerlinNoise(x, y);
        low = std::min(low, value);
        high = std::max(high, value);
        EXPECT_LT(std::fabs(PerlinNoise(x + 0.001f, y) - value), 0.01f);
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    // It does vary over the whole range, not only near the middle.
    EXPECT_LT(low, 0.25f);
    EXPECT_GT(high, 0.75f);
    // At whole coordinates the noise sits at its middle value.
    EXPECT_FLOAT_EQ(PerlinNoise(3, 7), 0.5f);
    EXPECT_FLOAT_EQ(PerlinNoise(12.25f, 0.5f), PerlinNoise(12.25f, 0.5f));
    EXPECT_FLOAT_EQ(PerlinNoise(NAN, 1), 0.5f);
    // Comparing a call with itself still proves something: a NaN result would fail, as NaN equals
    // nothing.
    EXPECT_FLOAT_EQ(PerlinNoise(1e30f, 1), PerlinNoise(1e30f, 1));
}

class RandomTest : public ::testing::Test {
protected:
    ~RandomTest() override { Random::SetSource(nullptr); }
};

TEST_F(RandomTest, DrawsComeFromTheInjectedSource)
{
    // The five values are handed out in turn and then start over. Draws outside the unit range are
    // clamped: over 0 to 45, 0.5 gives 22 (22.5 cut down), 1.5 gives 44 and -1 gives 0.
    Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(std::vector<double>{0, 0.5, 0.999999, 1.5, -1}));
    // Whole numbers: max is never drawn; floats lie in [min, max].
    EXPECT_EQ(Random::Range(0, 45), 0);
    EXPECT_EQ(Random::Range(0, 45), 22);
    EXPECT_EQ(Random::Range(0, 45), 44);
    EXPECT_EQ(Random::Range(0, 45), 44);
    EXPECT_EQ(Random::Range(0, 45), 0);
    EXPECT_FLOAT_EQ(Random::Range(5.0f, 10.0f), 5);
    EXPECT_FLOAT_EQ(Random::Range(5.0f, 10.0f), 7.5f);
    EXPECT_LE(Random::Range(5.0f, 10.0f), 10.0f);
    EXPECT_LT(Random::Value(), 1.0f);
    // An empty range gives back its lower end.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_FLOAT_EQ(Random::Range(4.0f, 1.0f), 4);
}

TEST_F(RandomTest, ASeedRepeatsItsDrawsAndCoversTheRange)
{
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random::Range(1, 7));
    // Seeding again restarts the sequence, so the second run must match draw by draw.
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        const int value = Random::Range(1, 7);
        EXPECT_EQ(value, first[static_cast<std::size_t>(i)]);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

} // namespace
