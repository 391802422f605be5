/*
 * Serves random draws from one process-wide source that sits behind a mutex. The public functions
 * all go through a single draw, which takes the lock, creates a source if none is set yet, and
 * forces the result into [0, 1) whatever the source returns. The float and integer ranges are then
 * scaled from that number. Replacing the source takes the same lock, so a swap cannot overlap a
 * draw.
 */
#include "engine/scene/Random.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>

namespace engine {
namespace {

struct SourceSlot {
    std::mutex mutex;
    std::shared_ptr<IRandomSource> source;
};

SourceSlot& Slot()
{
    static SourceSlot slot;
    return slot;
}

std::shared_ptr<IRandomSource> EntropySeeded()
{
    std::random_device device;
    // Two 32-bit draws are combined, one in the high half and one in the low, to fill the whole
    // 64-bit seed.
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return std::make_shared<SeededRandomSource>(seed);
}

// The largest double below 1, so that a source's value stays in [0, 1).
constexpr double BELOW_ONE = 1.0 - 1.0 / 9007199254740992.0;

} // namespace

struct SeededRandomSource::Generator {
    std::mt19937_64 engine;
};

SeededRandomSource::SeededRandomSource(std::uint64_t seed) : _generator(std::make_shared<Generator>(Generator{std::mt19937_64(seed)}))
{
}

double SeededRandomSource::NextUnit()
{
    // 53 random bits make every double of [0, 1) with that spacing equally likely.
    return static_cast<double>(_generator->engine() >> 11) / 9007199254740992.0;
}

ScriptedRandomSource::ScriptedRandomSource(std::vector<double> values) : _values(std::move(values)) {}

double ScriptedRandomSource::NextUnit()
{
    if (_values.empty())
        return 0.0;
    const double value = _values[_next];
    // Wraps to the first value after the last: with three values _next runs 0, 1, 2, 0.
    _next = (_next + 1) % _values.size();
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, BELOW_ONE);
}

double Random::Draw()
{
    // The lock is held across NextUnit and is not recursive, so a source must not draw from Random
    // itself.
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    if (!slot.source)
        slot.source = EntropySeeded();
    const double value = slot.source->NextUnit();
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, BELOW_ONE);
}

float Random::Value()
{
    // Rounding to float may reach 1; the promise is [0, 1).
    return std::min(static_cast<float>(Draw()), std::nextafter(1.0f, 0.0f));
}

float Random::Range(float min, float max)
{
    // Written as a negation so that a NaN bound also returns min.
    if (!(max > min))
        return min;
    return std::clamp(static_cast<float>(min + (static_cast<double>(max) - min) * Draw()), min, max);
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    // Subtracting as double avoids int overflow for wide ranges such as INT_MIN to INT_MAX.
    const double span = static_cast<double>(maxExclusive) - min;
    const auto offset = static_cast<std::int64_t>(std::floor(Draw() * span));
    // For Range(2, 5) the span is 3, so a draw of 0.9 gives floor(2.7) = 2 and the result 4.
    return static_cast<int>(std::min<std::int64_t>(min + offset, static_cast<std::int64_t>(maxExclusive) - 1));
}

std::shared_ptr<IRandomSource> Random::SetSource(std::shared_ptr<IRandomSource> source)
{
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    // Null when nothing has been drawn or set before; passing that null back later gives a fresh
    // entropy seed.
    auto previous = std::move(slot.source);
    slot.source = source ? std::move(source) : EntropySeeded();
    return previous;
}

void Random::InitState(std::uint64_t seed)
{
    SetSource(std::make_shared<SeededRandomSource>(seed));
}

} // namespace engine
