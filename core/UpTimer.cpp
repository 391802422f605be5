/*
 * Passes the seconds since the start to the tick; they are negative while the start still lies
 * ahead.
 */
#include "core/UpTimer.h"

#include <utility>

#include "base/Errors.h"

namespace vorlApp::core {

UpTimer::UpTimer(engine::DateTime start, TimerController::TickDelegate tick) : _start(start), _tick(std::move(tick))
{
    // Refused here because calling an empty std::function would throw on every pass.
    if (!_tick)
        throw ArgumentNullException("tick");
}

void UpTimer::HandleTick(engine::DateTime serverUtc)
{
    _tick(engine::ToSeconds(serverUtc - _start));
}

} // namespace vorlApp::core
