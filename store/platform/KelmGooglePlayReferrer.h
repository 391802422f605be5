#pragma once

#include <string>

#include "engine/async/Promise.h"
#include "engine/async/PromiseTimer.h"

namespace vorlApp::store {

// The install referrer of the store the game came from, through the device's referrer receiver.
class KelmGooglePlayReferrer {
public:
    static constexpr double TIMEOUT = 5.0;

    // Creates the receiver, then waits on `timer` until it reports, at most TIMEOUT seconds;
    // resolves with the referrer, "" when there is none or it never reported.
    static engine::Promise<std::string> GetReferrer(engine::PromiseTimer& timer);
};

} // namespace vorlApp::store
