/*
 * Keeps the list of registered timers and the single coroutine that ticks them. Registering puts
 * the timer into an entry held by the list and by any pass in progress, and watched weakly by the
 * caller's handle. Each change to the list outside a pass goes through UpdateRoutine, which waits
 * for the UI root before ApplyRoutineState starts or stops Tick. During a pass that step is held
 * back, and Tick itself decides from the list whether to go on. The entry's registered flag is
 * what tells handles and a running pass that a timer has left.
 */
#include "core/TimerController.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "base/Debug.h"
#include "core/App.h"
#include "core/Timer.h"
#include "core/UpTimer.h"
#include "core/UserInterface.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace vorlApp::core {
namespace {

// Hosts the tick routine where the scene has no active root object.
class TimerHost final : public engine::Component {
};

// The wait that brings the next pass to a second boundary. At 12:00:05.300 the 300 ms into the
// second give 0.7; exactly on a boundary the result is 1, so it is never 0. Dropping the fraction
// of a millisecond can only lengthen the wait, never aim it before the boundary.
double SecondsToNextWholeSecond(engine::DateTime serverNow)
{
    const auto intoSecond = serverNow - std::chrono::floor<std::chrono::seconds>(serverNow);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(intoSecond).count();
    return 1 - static_cast<double>(milliseconds) * 0.001;
}

} // namespace

TimerController& TimerController::Instance()
{
    // Never destroyed: timer handles in static objects may deregister during exit.
    static TimerController* instance = new TimerController();
    return *instance;
}

TimerHandle TimerController::RegisterTimer(engine::DateTime end, DoneDelegate doneDelegate)
{
    // The interval of 1 only satisfies the constructor's check: without a tick it is not used.
    return Instance().Add(std::make_unique<Timer>(end, nullptr, 1, std::move(doneDelegate)));
}

TimerHandle TimerController::RegisterTimer(engine::DateTime end, TickDelegate tickDelegate, int interval)
{
    return Instance().Add(std::make_unique<Timer>(end, std::move(tickDelegate), interval, nullptr));
}

// With interval 5 and end 12:00:30, a pass at 12:00:20.004 sees 9.996 seconds left, whose ceiling
// 10 is a multiple of 5, so it ticks; one second later the ceiling is 9 and it does not.
TimerHandle TimerController::RegisterTimer(engine::DateTime end, TickDelegate tickDelegate, int interval,
                                           DoneDelegate doneDelegate)
{
    return Instance().Add(std::make_unique<Timer>(end, std::move(tickDelegate), interval, std::move(doneDelegate)));
}

TimerHandle TimerController::RegisterUpTimer(engine::DateTime start, TickDelegate tick)
{
    return Instance().Add(std::make_unique<UpTimer>(start, std::move(tick)));
}

void TimerController::DeregisterTimer(const ITimer* timer)
{
    if (!timer)
        return;
    TimerController& self = Instance();
    auto it = std::find_if(self._timers.begin(), self._timers.end(),
                           [timer](const auto& entry) { return entry->timer.get() == timer; });
    if (it == self._timers.end())
        return;
    // Held until the end of this call: the caller may be the timer itself.
    std::shared_ptr<detail::TimerEntry> entry = *it;
    // A pass walks its own copy of the list, so erasing alone would not keep it from ticking this
    // timer; the flag does, and it also empties the handle.
    entry->registered = false;
    self._timers.erase(it);
    self.UpdateRoutine();
}

std::size_t TimerController::Count()
{
    return Instance()._timers.size();
}

bool TimerController::IsRunning()
{
    return Instance()._routine.IsRunning();
}

void TimerController::ResetForTests()
{
    TimerController& self = Instance();
    for (auto& entry : self._timers)
        entry->registered = false;
    // The entries move to a local so that the timers and whatever their callbacks captured are
    // destroyed last, when the controller's state is already reset.
    auto timers = std::move(self._timers);
    self._timers.clear();
    if (engine::Component* host = self._routineHost.Get(); host && self._routine.IsRunning())
        host->StopRoutine(self._routine);
    self._routine = {};
    self._routineHost.Reset();
    self._ownHost.Reset();
    self._uiReady.Reset();
    self._passing = false;
}

// The timer must be in the list before UpdateRoutine, which may run the first pass at once. A
// countdown whose end has already passed can then finish inside this call, and the caller receives
// an empty handle.
TimerHandle TimerController::Add(std::unique_ptr<ITimer> timer)
{
    auto entry = std::make_shared<detail::TimerEntry>();
    entry->timer = std::move(timer);
    _timers.push_back(entry);
    UpdateRoutine();
    return TimerHandle(entry);
}

// Without the _passing test, a callback emptying the list would stop the routine it runs in. In
// the very first pass _routine is not assigned yet, so a callback registering a timer would start
// a second routine.
void TimerController::UpdateRoutine()
{
    // The running pass brings the routine up to date itself once it is through the list.
    if (_passing || _uiReady)
        return;
    try {
        _uiReady = UserInterface::Instance().WhenReady([this] { ApplyRoutineState(); });
    } catch (const std::exception& e) {
        // Registration still succeeds after a logged exception; the timer stays listed and the
        // next change to the list tries again.
        Debug::LogException(e);
    }
}

void TimerController::ApplyRoutineState()
{
    if (!_timers.empty() && !_routine.IsRunning()) {
        engine::Component* host = Host();
        if (!host)
            return;
        // Remembered because Host() may choose another component later, while stopping must go to
        // the one that started the routine.
        _routineHost = host;
        // The first pass runs inside this call.
        _routine = host->StartRoutine(Tick());
    } else if (_timers.empty() && _routine.IsRunning()) {
        if (engine::Component* host = _routineHost.Get())
            host->StopRoutine(_routine);
        _routine = {};
    }
}

// Null leaves the timers listed but not ticked until a later registration or deregistration finds
// a host.
engine::Component* TimerController::Host()
{
    if (engine::Component* root = UserInterface::Instance().SceneRoot())
        return root;
    if (auto* own = _ownHost.Get(); own && own->GetGameObject().ActiveInHierarchy())
        return own;
    if (!engine::Runtime::TryCurrent()) {
        Debug::LogWarning("timers wait: no runtime to tick them");
        return nullptr;
    }
    engine::GameObject& object = engine::GameObject::Create("TimerController");
    engine::Object::DontDestroyOnLoad(object);
    TimerHost& host = object.AddComponent<TimerHost>();
    _ownHost = &host;
    return &host;
}

engine::Routine TimerController::Tick()
{
    while (!_timers.empty()) {
        const engine::DateTime serverNow = App::ServerNow();
        {
            // Scoped so that timers removed during the pass are released before the wait.
            const auto pass = _timers;
            _passing = true;
            for (const auto& entry : pass) {
                // An earlier callback in this pass may have removed this timer.
                if (!entry->registered)
                    continue;
                try {
                    entry->timer->HandleTick(serverNow);
                } catch (const std::exception& e) {
                    Debug::LogException(e);
                } catch (...) {
                    engine::LogCurrentException("timer");
                }
            }
            _passing = false;
        }
        if (_timers.empty())
            break;
        co_await engine::WaitSeconds{SecondsToNextWholeSecond(serverNow)};
    }
    // Leaves no handle to the ending routine, so the next registration can start a fresh one.
    _routine = {};
}

} // namespace vorlApp::core
