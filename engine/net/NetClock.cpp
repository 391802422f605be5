#include "engine/net/NetClock.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

std::atomic<bool> manualClock{false};
std::atomic<NetClock::rep> manualTicks{0};

constexpr NetClock::duration MANUAL_POLL = std::chrono::milliseconds(1);

} // namespace

NetClock::time_point NetClock::now() noexcept
{
    if (manualClock.load(std::memory_order_acquire))
        return time_point(duration(manualTicks.load(std::memory_order_acquire)));
    return time_point(std::chrono::steady_clock::now().time_since_epoch());
}

void NetClock::SetManual(bool manual)
{
    if (manual)
        manualTicks.store(std::chrono::steady_clock::now().time_since_epoch().count(), std::memory_order_release);
    manualClock.store(manual, std::memory_order_release);
}

bool NetClock::IsManual()
{
    return manualClock.load(std::memory_order_acquire);
}

void NetClock::Advance(duration step)
{
    manualTicks.fetch_add(step.count(), std::memory_order_acq_rel);
}

NetClock::duration NetClockWaitTraits::to_wait_duration(const NetClock::duration& d)
{
    return NetClock::IsManual() ? std::min(d, MANUAL_POLL) : d;
}

NetClock::duration NetClockWaitTraits::to_wait_duration(const NetClock::time_point& t)
{
    return to_wait_duration(t - NetClock::now());
}

} // namespace engine
