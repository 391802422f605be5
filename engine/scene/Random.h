#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Where the random draws of the game come from. Sources are used by one thread at a time:
// Random serialises the calls.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A number in [0, 1).
    virtual double NextUnit() = 0;
};

// A Mersenne Twister from a seed: the same seed gives the same draws.
class SeededRandomSource final : public IRandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);
    double NextUnit() override;

private:
    struct Generator;
    std::shared_ptr<Generator> _generator;
};

// Gives the numbers it was given, in order and then again from the first (tests script draws
// with it). Values are clamped into [0, 1); an empty list always gives 0.
class ScriptedRandomSource final : public IRandomSource {
public:
    explicit ScriptedRandomSource(std::vector<double> values);
    double NextUnit() override;

private:
    std::vector<double> _values;
    std::size_t _next = 0;
};

// Every random draw of the game goes through here, so that tests can replace the source. Until a
// source is set, the first draw seeds a generator from the system's entropy.
class Random {
public:
    // In [0, 1).
    static float Value();
    // In [min, max] for floats (min when max is below it).
    static float Range(float min, float max);
    // In [min, maxExclusive) for whole numbers; min when the range is empty.
    static int Range(int min, int maxExclusive);

    // Replaces the source and returns the previous one; null goes back to a fresh entropy-seeded one.
    static std::shared_ptr<IRandomSource> SetSource(std::shared_ptr<IRandomSource> source);
    // Shorthand for SetSource with a SeededRandomSource.
    static void InitState(std::uint64_t seed);

private:
    static double Draw();
};

} // namespace engine
