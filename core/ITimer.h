#pragma once

#include "engine/platform/Time.h"

namespace vorlApp::core {

// A timer that TimerController ticks once per second of server time.
class ITimer {
public:
    virtual ~ITimer() = default;
    // serverUtc: the server clock's present time, read once for the whole pass.
    virtual void HandleTick(engine::DateTime serverUtc) = 0;
};

} // namespace vorlApp::core
