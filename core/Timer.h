#pragma once

#include "core/ITimer.h"
#include "core/TimerController.h"

namespace vorlApp::core {

// A countdown to _end, registered with TimerController::RegisterTimer. Each pass may tick it (see
// RegisterTimer); the pass that finds it at or past its end deregisters it, then calls _done. A
// tick that throws is logged and the timer goes on, so the done callback still runs.
class Timer final : public ITimer {
public:
    // An interval below 1 raises ArgumentException "interval = <n>".
    Timer(engine::DateTime end, TimerController::TickDelegate tick, int interval, TimerController::DoneDelegate done);

    void HandleTick(engine::DateTime serverUtc) override;

private:
    engine::DateTime _end;
    TimerController::TickDelegate _tick;
    int _interval;
    TimerController::DoneDelegate _done;
};

} // namespace vorlApp::core
