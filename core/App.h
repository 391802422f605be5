#pragma once

#include <memory>

#include "engine/platform/Time.h"

namespace vorlApp {

// The application singleton: configuration, the server clock, culture, request events and the
// start-up sequence. For now it holds only the server clock: `ServerNow` is the device's UTC time
// plus the offset measured from the server's answers.
class App {
public:
    static engine::DateTime ServerNow();
    static engine::TimeSpan ServerTimeDelta();
    static void SetServerTimeDelta(engine::TimeSpan delta);

    // The device's UTC clock; tests install a manual clock. Null restores the system clock.
    static void SetDeviceClock(std::shared_ptr<const engine::IClock> clock);
    static const engine::IClock& DeviceClock();
};

} // namespace vorlApp
