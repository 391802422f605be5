#include "engine/async/PromiseTimer.h"

#include <algorithm>

namespace engine {
namespace {

// Elapsed times are differences of summed deltas; a 0.3 s wait over three 0.1 s updates must end
// on the third.
constexpr double TIME_EPSILON = 1e-6;

} // namespace

Promise<void> PromiseTimer::WaitFor(double seconds)
{
    return WaitUntil([seconds](const TimeData& t) { return t.elapsedTime + TIME_EPSILON >= seconds; });
}

Promise<void> PromiseTimer::WaitUntil(Predicate predicate)
{
    auto wait = std::make_shared<Wait>();
    wait->predicate = std::move(predicate);
    wait->startTime = _time;
    _waits.push_back(wait);
    return wait->promise;
}

Promise<void> PromiseTimer::WaitWhile(Predicate predicate)
{
    return WaitUntil([p = std::move(predicate)](const TimeData& t) { return !p(t); });
}

bool PromiseTimer::Cancel(const Promise<void>& promise)
{
    for (auto& wait : _waits) {
        if (!wait->done && wait->promise == promise) {
            wait->done = true;
            wait->promise.Reject(PromiseCancelledError());
            return true;
        }
    }
    return false;
}

void PromiseTimer::Update(double deltaSeconds)
{
    _time += deltaSeconds;
    // Waits added by continuations during this update are first checked by the next one.
    auto waits = _waits;
    for (auto& wait : waits) {
        if (wait->done)
            continue;
        wait->updates += 1;
        TimeData data{_time - wait->startTime, deltaSeconds, wait->updates};
        bool finished;
        try {
            finished = !wait->predicate || wait->predicate(data);
        } catch (...) {
            wait->done = true;
            wait->promise.Reject(std::current_exception());
            continue;
        }
        if (finished) {
            wait->done = true;
            wait->promise.Resolve();
        }
    }
    // Finished waits are released after the erase: their predicates' captures may call back in.
    std::vector<std::shared_ptr<Wait>> finished;
    for (auto& wait : _waits)
        if (wait->done)
            finished.push_back(wait);
    std::erase_if(_waits, [](const auto& w) { return w->done; });
}

std::size_t PromiseTimer::PendingCount() const
{
    return static_cast<std::size_t>(std::count_if(_waits.begin(), _waits.end(), [](const auto& w) { return !w->done; }));
}

} // namespace engine
