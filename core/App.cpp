#include "core/App.h"

namespace vorlApp {
namespace {

struct ServerClock {
    std::shared_ptr<const engine::IClock> device = std::make_shared<engine::SystemClock>();
    engine::TimeSpan delta{0};
};

ServerClock& Clock()
{
    static ServerClock clock;
    return clock;
}

const engine::Culture*& PlayerCulture()
{
    static const engine::Culture* culture = &engine::Culture::Get("en-US");
    return culture;
}

} // namespace

engine::DateTime App::ServerNow()
{
    return Clock().device->UtcNow() + Clock().delta;
}

engine::TimeSpan App::ServerTimeDelta()
{
    return Clock().delta;
}

void App::SetServerTimeDelta(engine::TimeSpan delta)
{
    Clock().delta = delta;
}

void App::SetDeviceClock(std::shared_ptr<const engine::IClock> clock)
{
    Clock().device = clock ? std::move(clock) : std::make_shared<engine::SystemClock>();
}

const engine::IClock& App::DeviceClock()
{
    return *Clock().device;
}

const engine::Culture& App::Culture()
{
    return *PlayerCulture();
}

void App::SetCulture(const engine::Culture& culture)
{
    PlayerCulture() = &culture;
}

} // namespace vorlApp
