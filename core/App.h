#pragma once

#include <memory>

#include "engine/platform/Culture.h"
#include "engine/platform/Time.h"

namespace vorlApp {

// The application singleton: configuration, the server clock, culture, request events and the
// start-up sequence. For now it holds the server clock (`ServerNow` is the device's UTC time plus
// the offset measured from the server's answers) and the player's culture.
class App {
public:
    static engine::DateTime ServerNow();
    static engine::TimeSpan ServerTimeDelta();
    static void SetServerTimeDelta(engine::TimeSpan delta);

    // The device's UTC clock; tests install a manual clock. Null restores the system clock.
    static void SetDeviceClock(std::shared_ptr<const engine::IClock> clock);
    static const engine::IClock& DeviceClock();

    // The player's culture, fixed for the run once the start-up has picked it ("en-US" until
    // then). It names the language of the cached texts; numbers and dates follow the thread's
    // culture (engine::Culture::Current), which may still be "en-US" while this is already set.
    static const engine::Culture& Culture();
    static void SetCulture(const engine::Culture& culture);
};

} // namespace vorlApp
