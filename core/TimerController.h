#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/ITimer.h"
#include "core/TimerHandle.h"
#include "engine/async/Routine.h"
#include "engine/event/Subscription.h"
#include "engine/platform/Time.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class Component;
}

namespace vorlApp::core {

// Runs the client's countdowns and count-ups on the server clock (App::ServerNow). One routine
// ticks every registered timer once per second, just after each whole second of server time. It
// runs only once the UI root is initialised: until then registered timers wait, and the first pass
// handles them with the server time of that moment.
//
// The routine lives on the game scene's root (IUserInterface::SceneRoot) when one is active,
// otherwise on a small object of its own kept across scene loads. Ending with its host, it is
// started again by the next registration or deregistration.
//
// A pass reads the clock once and walks the list as it stood when the pass began: timers registered
// during a pass are first ticked by the next one, and timers deregistered during a pass (by another
// timer's callback, say) are not ticked after their removal. An exception from a callback is logged
// and the pass goes on. Main thread only.
class TimerController {
public:
    // Remaining seconds for a countdown, elapsed seconds for a count-up, with fractions.
    using TickDelegate = std::function<void(double seconds)>;
    using DoneDelegate = std::function<void()>;

    static TimerController& Instance();

    // A countdown to end (server time) without tick calls.
    static TimerHandle RegisterTimer(engine::DateTime end, DoneDelegate doneDelegate);
    // A countdown whose tick is called on passes where the ceiling of the remaining seconds is a
    // multiple of interval, the last pass (remaining <= 0) included; after that pass the timer
    // leaves the list, then the done callback runs. An interval below 1 raises ArgumentException.
    static TimerHandle RegisterTimer(engine::DateTime end, TickDelegate tickDelegate, int interval);
    static TimerHandle RegisterTimer(engine::DateTime end, TickDelegate tickDelegate, int interval, DoneDelegate doneDelegate);
    // A count-up from start (server time), ticked on every pass until deregistered. A missing tick
    // raises ArgumentNullException "tick".
    static TimerHandle RegisterUpTimer(engine::DateTime start, TickDelegate tick);
    // Removing a timer that is not registered (or null) does nothing.
    static void DeregisterTimer(const ITimer* timer);

    static std::size_t Count();
    // Whether the tick routine runs.
    static bool IsRunning();
    // Tests only (the test support's reset of the statics): drops every timer and stops the routine.
    static void ResetForTests();

private:
    TimerController() = default;

    TimerHandle Add(std::unique_ptr<ITimer> timer);
    // Brings the routine in line with the list once the UI root is ready.
    void UpdateRoutine();
    void ApplyRoutineState();
    engine::Component* Host();
    engine::Routine Tick();

    std::vector<std::shared_ptr<detail::TimerEntry>> _timers;
    engine::RoutineHandle _routine;
    engine::WeakRef<engine::Component> _routineHost;
    engine::WeakRef<engine::Component> _ownHost;
    // The handler waiting for the UI root, while one waits.
    engine::Subscription _uiReady;
    bool _passing = false;
};

} // namespace vorlApp::core
