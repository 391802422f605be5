#pragma once

#include "core/ITimer.h"
#include "core/TimerController.h"

namespace vorlApp::core {

// A count-up from _start, registered with TimerController::RegisterUpTimer: every pass calls _tick
// with the seconds elapsed since then.
class UpTimer final : public ITimer {
public:
    // A missing tick raises ArgumentNullException "tick".
    UpTimer(engine::DateTime start, TimerController::TickDelegate tick);

    void HandleTick(engine::DateTime serverUtc) override;

private:
    engine::DateTime _start;
    TimerController::TickDelegate _tick;
};

} // namespace vorlApp::core
