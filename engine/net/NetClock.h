#pragma once

#include <boost/asio/basic_waitable_timer.hpp>

#include <chrono>

namespace engine {

// The clock of the network layer's timers (reconnection delays, heartbeat, time-outs): the steady
// clock, or one set by hand for tests of those timings. The hand-set clock is process-wide: a test
// switches it on before it creates any client and off after the last one is gone.
struct NetClock {
    using duration = std::chrono::steady_clock::duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<NetClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept;

    // Starts the hand-set clock at its current reading, or goes back to the steady clock.
    static void SetManual(bool manual);
    static bool IsManual();
    static void Advance(duration step);
    // Waits, up to `limit` of real time, until a timer wait has read the hand-set clock since the
    // last Advance, so that a test stepping the clock does not run ahead of a network thread that
    // was kept off a core. False when no timer looked in time (none may be pending).
    static bool AwaitTimers(std::chrono::steady_clock::duration limit);
};

// Under the hand-set clock the timers wake every millisecond of real time to look at it again,
// since nothing tells the I/O loop that it moved.
struct NetClockWaitTraits {
    static NetClock::duration to_wait_duration(const NetClock::duration& d);
    static NetClock::duration to_wait_duration(const NetClock::time_point& t);
};

using NetTimer = boost::asio::basic_waitable_timer<NetClock, NetClockWaitTraits>;

} // namespace engine
