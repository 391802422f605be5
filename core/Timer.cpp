#include "core/Timer.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "base/Debug.h"
#include "base/Errors.h"
#include "engine/platform/Log.h"

namespace vorlApp::core {

Timer::Timer(engine::DateTime end, TimerController::TickDelegate tick, int interval, TimerController::DoneDelegate done)
    : _end(end), _tick(std::move(tick)), _interval(interval), _done(std::move(done))
{
    // With 0 the tick rule divides by zero on every pass, so the countdown would never finish.
    if (interval < 1)
        throw ArgumentException(fmt::format("interval = {}", interval));
}

void Timer::HandleTick(engine::DateTime serverUtc)
{
    const double remaining = engine::ToSeconds(_end - serverUtc);
    if (_tick && static_cast<std::int64_t>(std::ceil(remaining)) % _interval == 0) {
        try {
            _tick(remaining);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            engine::LogCurrentException("tick of a countdown");
        }
    }
    if (remaining <= 0) {
        // Deregistering may destroy this timer when no pass holds it, so the callback goes first.
        TimerController::DoneDelegate done = std::move(_done);
        TimerController::DeregisterTimer(this);
        if (done)
            done();
    }
}

} // namespace vorlApp::core
