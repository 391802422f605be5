#pragma once

#include "engine/async/Promise.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// What a timer predicate sees about its wait.
struct TimeData {
    double elapsedTime = 0; // seconds since the wait began
    double deltaTime = 0; // this update's delta
    int elapsedUpdates = 0; // updates since the wait began, this one included
};

// Waits that settle promises, advanced by whoever owns the timer (once per frame with the frame
// time). A wait resolves in the first Update whose predicate holds, never inside the call that
// creates it; a predicate that throws rejects its wait. Main thread only.
class PromiseTimer {
public:
    using Predicate = std::function<bool(const TimeData&)>;

    Promise<void> WaitFor(double seconds);
    Promise<void> WaitUntil(Predicate predicate);
    Promise<void> WaitWhile(Predicate predicate);
    // Rejects a pending wait with PromiseCancelledError; false when the promise is not one.
    bool Cancel(const Promise<void>& promise);
    void Update(double deltaSeconds);
    std::size_t PendingCount() const;

private:
    struct Wait {
        Promise<void> promise;
        Predicate predicate;
        double startTime = 0;
        int updates = 0;
        bool done = false;
    };

    std::vector<std::shared_ptr<Wait>> _waits;
    double _time = 0;
};

} // namespace engine
