#include "engine/net/Backoff.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace engine {
namespace {

// Beyond this many doublings every delay is at the cap anyway; stopping here keeps the
// arithmetic finite however long the link stays down.
constexpr int MAX_EXPONENT = 62;

Backoff::RandomSource DefaultRandom()
{
    return [engine = std::mt19937_64(std::random_device{}()),
            distribution = std::uniform_real_distribution<double>(0.0, 1.0)]() mutable {
        return distribution(engine);
    };
}

} // namespace

Backoff::Backoff(BackoffSettings settings, RandomSource random)
    : _settings(settings)
    , _random(random ? std::move(random) : DefaultRandom())
{
}

TimeSpan Backoff::NextDelay()
{
    double delay = static_cast<double>(_settings.initialDelay.count())
        * std::pow(_settings.multiplier, std::min(_attempts, MAX_EXPONENT));
    if (_attempts < std::numeric_limits<int>::max())
        ++_attempts;

    double r = std::clamp(_settings.randomizationFactor, 0.0, 1.0);
    if (r > 0) {
        double unit = std::clamp(_random(), 0.0, 1.0);
        delay *= 1 + r * (2 * unit - 1);
    }
    double cap = static_cast<double>(_settings.maxDelay.count());
    return TimeSpan(static_cast<TimeSpan::rep>(std::clamp(delay, 0.0, cap)));
}

} // namespace engine
