#pragma once

#include <memory>

#include "engine/platform/Time.h"

namespace vorlApp::core {

// The game server's clock as the client knows it: the device's UTC clock plus the offset that the
// answers measured (0 until the first answer with server times). Every comparison of a model time
// with the present reads it; App::ServerNow forwards here, so that the models need no application.
// Main thread only.
class ServerClock {
public:
    static engine::DateTime Now();
    static engine::TimeSpan Delta();
    static void SetDelta(engine::TimeSpan delta);

    // The device's UTC clock; tests install a manual clock. Null restores the system clock.
    static void SetDeviceClock(std::shared_ptr<const engine::IClock> clock);
    static const engine::IClock& DeviceClock();
};

} // namespace vorlApp::core
