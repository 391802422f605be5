#pragma once

#include "engine/platform/Time.h"

#include <chrono>
#include <functional>

namespace engine {

struct BackoffSettings {
    TimeSpan initialDelay = std::chrono::seconds(1);
    TimeSpan maxDelay = std::chrono::seconds(5);
    double multiplier = 2;
    // Each delay is multiplied by a random factor in [1 - r, 1 + r] before the cap applies.
    double randomizationFactor = 0.5;
};

// The delays between reconnection attempts: initialDelay * multiplier^attempt, jittered, capped at
// maxDelay; Reset() after a successful connect starts the series again.
class Backoff {
public:
    // Uniformly distributed in [0, 1); values outside are clamped.
    using RandomSource = std::function<double()>;

    // An empty random source means a seeded Mersenne twister.
    explicit Backoff(BackoffSettings settings = {}, RandomSource random = {});

    TimeSpan NextDelay();
    void Reset() { _attempts = 0; }
    int Attempts() const { return _attempts; }

private:
    BackoffSettings _settings;
    RandomSource _random;
    int _attempts = 0;
};

} // namespace engine
