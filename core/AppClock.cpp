#include "core/App.h"

#include "base/ServerClock.h"

// The application's view of the server clock, which lives below the models (base/ServerClock.h) so
// that they can read it too.

namespace vorlApp {

engine::DateTime App::ServerNow()
{
    return core::ServerClock::Now();
}

engine::TimeSpan App::ServerTimeDelta()
{
    return core::ServerClock::Delta();
}

void App::SetServerTimeDelta(engine::TimeSpan delta)
{
    core::ServerClock::SetDelta(delta);
}

void App::SetDeviceClock(std::shared_ptr<const engine::IClock> clock)
{
    core::ServerClock::SetDeviceClock(std::move(clock));
}

const engine::IClock& App::DeviceClock()
{
    return core::ServerClock::DeviceClock();
}

} // namespace vorlApp
