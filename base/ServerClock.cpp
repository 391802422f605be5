/*
 * Adds a stored offset to a replaceable device clock.
 */
#include "base/ServerClock.h"

namespace vorlApp::core {
namespace {

struct Clock {
    std::shared_ptr<const engine::IClock> device = std::make_shared<engine::SystemClock>();
    // Server time minus device time: 10:00:00 on the device and 5 s here give 10:00:05.
    engine::TimeSpan delta{0};
};

Clock& TheClock()
{
    static Clock clock;
    return clock;
}

} // namespace

engine::DateTime ServerClock::Now()
{
    return TheClock().device->UtcNow() + TheClock().delta;
}

engine::TimeSpan ServerClock::Delta()
{
    return TheClock().delta;
}

void ServerClock::SetDelta(engine::TimeSpan delta)
{
    TheClock().delta = delta;
}

void ServerClock::SetDeviceClock(std::shared_ptr<const engine::IClock> clock)
{
    // Never left null, because Now and DeviceClock dereference it unchecked.
    TheClock().device = clock ? std::move(clock) : std::make_shared<engine::SystemClock>();
}

const engine::IClock& ServerClock::DeviceClock()
{
    return *TheClock().device;
}

} // namespace vorlApp::core
