/*
 * Queues work until a condition holds, checking it once a frame in a routine on a host component.
 * Run does the work at once only when nothing else waits, so later work does not overtake earlier
 * work.
 */
#include "store/FrameWait.h"

#include <utility>

namespace vorlApp::store {

FrameWait::~FrameWait()
{
    // Poll uses this object's members, so its routine must not outlive the object.
    if (engine::Component* host = _host.Get())
        host->StopRoutine(_routine);
}

void FrameWait::Run(engine::Component& host, std::function<void()> work)
{
    if (_waiting.empty() && _condition()) {
        work();
        return;
    }
    _waiting.push_back(std::move(work));
    if (_routine.IsRunning() && _host.Get() == &host)
        return;
    _host = &host;
    _routine = host.StartRoutine(Poll());
}

void FrameWait::RunWaiting()
{
    // The queue is emptied before the work runs, so work that calls Run again adds to a new list
    // and not to the one being walked.
    for (auto& work : std::exchange(_waiting, {}))
        work();
}

engine::Routine FrameWait::Poll()
{
    while (!_waiting.empty()) {
        co_await engine::NextFrame{};
        if (_condition())
            RunWaiting();
    }
}

} // namespace vorlApp::store
