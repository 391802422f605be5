#pragma once

#include <chrono>
#include <memory>

namespace engine {

// Date-times are UTC instants with microsecond resolution (enough for the year 9999);
// time spans are signed microsecond counts.
using TimeSpan = std::chrono::microseconds;
using DateTime = std::chrono::sys_time<TimeSpan>;

inline double ToSeconds(TimeSpan span)
{
    return std::chrono::duration<double>(span).count();
}

inline TimeSpan FromSeconds(double seconds)
{
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

inline DateTime FromUnixMilliseconds(std::int64_t ms)
{
    return DateTime(std::chrono::milliseconds(ms));
}

inline std::int64_t ToUnixMilliseconds(DateTime t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

// The device's clocks, replaceable so tests are deterministic: UTC wall time and a monotonic
// time used for frame deltas.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual double MonotonicSeconds() const = 0;
};

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override
    {
        return std::chrono::time_point_cast<TimeSpan>(std::chrono::system_clock::now());
    }
    double MonotonicSeconds() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// A clock that moves only when told to.
class ManualClock final : public IClock {
public:
    explicit ManualClock(DateTime start = FromUnixMilliseconds(1'700'000'000'000)) : _utc(start) {}
    DateTime UtcNow() const override { return _utc; }
    double MonotonicSeconds() const override { return _monotonic; }
    void Advance(double seconds)
    {
        _utc += FromSeconds(seconds);
        _monotonic += seconds;
    }
    void SetUtc(DateTime utc) { _utc = utc; }

private:
    DateTime _utc;
    double _monotonic = 0;
};

} // namespace engine
