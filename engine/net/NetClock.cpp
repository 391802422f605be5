#include "engine/net/NetClock.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace engine {
namespace {

std::atomic<bool> manualClock{false};
std::atomic<NetClock::rep> manualTicks{0};

constexpr NetClock::duration MANUAL_POLL = std::chrono::milliseconds(1);

// Counts steps of the hand-set clock, and the last of them a timer wait has seen.
std::mutex stepMutex;
std::condition_variable stepSeen;
std::uint64_t steps = 0;
std::uint64_t stepsSeen = 0;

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
    std::lock_guard lock(stepMutex);
    manualTicks.fetch_add(step.count(), std::memory_order_acq_rel);
    ++steps;
}

bool NetClock::AwaitTimers(std::chrono::steady_clock::duration limit)
{
    std::unique_lock lock(stepMutex);
    return stepSeen.wait_for(lock, limit, [] { return stepsSeen == steps; });
}

NetClock::duration NetClockWaitTraits::to_wait_duration(const NetClock::duration& d)
{
    if (!NetClock::IsManual())
        return d;
    {
        // The I/O loop read the clock just before it asked how long to wait: a step taken in
        // between is counted as seen, which leaves the loop at most one step behind.
        std::lock_guard lock(stepMutex);
        stepsSeen = steps;
    }
    stepSeen.notify_all();
    return std::min(d, MANUAL_POLL);
}

NetClock::duration NetClockWaitTraits::to_wait_duration(const NetClock::time_point& t)
{
    return to_wait_duration(t - NetClock::now());
}

} // namespace engine
