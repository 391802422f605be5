/*
 * Drives the game frame by frame and keeps the list of enabled components that the frame walks. A
 * step advances the clocks first, then calls the hooks phase by phase, and leaves destroys, scene
 * loads and list compaction to the end, when no walk is running. Components enter and leave the
 * list as they are enabled and disabled, even in the middle of a walk. This works because entries
 * are only appended or nulled until the compaction. Destroy requests wait in a list of weak
 * references that is worked off in bounded rounds.
 */
#include "engine/scene/Runtime.h"

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

// Set as the last act of construction and cleared as the last act of the destructor body, so hooks
// that run during teardown can still reach the runtime.
Runtime* s_current = nullptr;

// Destroys requested by OnDestroy hooks are served in further rounds of the same frame.
constexpr int DESTROY_ROUNDS = 8;

constexpr double MINIMUM_FIXED_DELTA_TIME = 0.0001;
constexpr double FIXED_STEP_TOLERANCE = 1e-9;

} // namespace

Runtime::Runtime() : Runtime(std::make_unique<SystemClock>()) {}

Runtime::Runtime(std::unique_ptr<IClock> clock)
{
    if (s_current)
        throw std::logic_error("a Runtime already exists; there is one at a time");
    ReplaceClock(std::move(clock));
    _scenes = std::make_unique<SceneManager>();
    // Input queued for an earlier runtime (an earlier test) is not this one's.
    Input::Clear();
    s_current = this;
}

Runtime::~Runtime()
{
    // Stays set for the whole teardown, so a hook that calls Step gets the exception instead of
    // starting a frame on dying objects.
    _inFrame = true;
    for (int round = 0; round < DESTROY_ROUNDS; ++round) {
        // Hooks may create objects or request more destroys, so another round runs until both the
        // scenes and the pending list are empty, or the limit is reached.
        bool empty = _scenes->DestroyAll();
        ProcessDestroys();
        if (empty && _pendingDestroys.empty())
            break;
    }
    // Objects that outlived the rounds go here, while Current() still answers.
    _scenes.reset();
    s_current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!s_current)
        throw std::logic_error("no Runtime exists");
    return *s_current;
}

Runtime* Runtime::TryCurrent()
{
    return s_current;
}

void Runtime::ReplaceClock(std::unique_ptr<IClock> clock)
{
    _clock = clock ? std::move(clock) : std::make_unique<SystemClock>();
    _clockStart = _clock->MonotonicSeconds();
}

void Runtime::Step(double deltaSeconds)
{
    if (_inFrame)
        throw std::logic_error("Runtime::Step inside a frame");
    // Clears the flag on scope exit, so an exception that leaves the frame does not block later
    // steps.
    struct FrameFlag {
        bool& flag;
        explicit FrameFlag(bool& f) : flag(f) { flag = true; }
        ~FrameFlag() { flag = false; }
    } frame(_inFrame);
    // The negated test also turns a NaN into 0, which would otherwise stay in _time for good.
    if (!(deltaSeconds > 0))
        deltaSeconds = 0;
    ++_frameCount;
    _unscaledDeltaTime = deltaSeconds;
    _deltaTime = deltaSeconds * _timeScale;
    _time += _deltaTime;
    _routines.BeginFrame(_time, _frameCount);
    _delayed.BeginFrame(_time, _frameCount);

    _queue.Drain();
    RunHook(_inputHook, "input hook");
    RunHook(&Input::DispatchQueued, "input");
    // Components enabled from here on wait for the next frame's Start.
    const std::size_t count = _frameList.size();
    RunStarts(count);
    RunFixedSteps(count);
    RunUpdates(count);
    RunLateUpdates();
    _routines.Step();
    _delayed.Step();
    ProcessDestroys();
    _scenes->ProcessLoads();
    // Activating a scene runs hooks that may request destroys of their own; this second pass
    // serves them in the same frame.
    ProcessDestroys();
    // Must come after the walks, because it moves entries and would make a running walk skip some.
    CompactFrameList();
    RunHook([this] { AudioSystem::Render(_unscaledDeltaTime); }, "audio mix");
    RunHook(_renderHook, "render hook");
}

void Runtime::Run(const std::function<bool()>& until)
{
    _quitRequested = false;
    double last = _clock->MonotonicSeconds();
    while (!_quitRequested && !(until && until())) {
        // Measured from start to start, so the next frame's delta includes this frame's work and
        // its sleep. The first delta is close to 0.
        double frameStart = _clock->MonotonicSeconds();
        Step(frameStart - last);
        last = frameStart;
        if (_targetFrameRate > 0) {
            // At 60 frames per second the budget is about 16.7 ms; a frame that took 10 ms sleeps
            // about 6.7 ms, and one that took 20 ms does not sleep.
            double remaining = frameStart + 1.0 / _targetFrameRate - _clock->MonotonicSeconds();
            if (remaining > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
        }
    }
}

void Runtime::RunHook(const Hook& hook, const char* where)
{
    if (!hook)
        return;
    try {
        hook();
    } catch (...) {
        LogCurrentException(where);
    }
}

void Runtime::RunStarts(std::size_t count)
{
    // Components enabled during the starts wait for the next frame and raise the flag again.
    if (!_startsPending)
        return;
    _startsPending = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = _frameList[i];
        if (!component || component->_started)
            continue;
        // Marked before the call, so a component that is disabled and enabled again inside its own
        // Start does not count as waiting once more.
        component->_started = true;
        component->CallHook("Start", &Component::Start);
    }
}

void Runtime::SetFixedDeltaTime(double seconds)
{
    // A NaN fails the comparison and gives the minimum too. The lower bound keeps the step above
    // zero, without which the loop in RunFixedSteps would not end.
    _fixedDeltaTime = seconds > MINIMUM_FIXED_DELTA_TIME ? seconds : MINIMUM_FIXED_DELTA_TIME;
}

void Runtime::RunFixedSteps(std::size_t count)
{
    // Time left over from earlier frames is carried, but the total is capped. With the defaults, a
    // 1 s frame leaves 0.333 s pending, which runs 16 steps of 0.02 s and carries about 0.013 s
    // over.
    _fixedPending = std::min(_fixedPending + std::min(_deltaTime, _maximumDeltaTime), _maximumDeltaTime);
    const double frameDelta = _deltaTime;
    // The tolerance keeps sums like 5 x 0.02 from losing a step to rounding.
    while (_fixedPending + FIXED_STEP_TOLERANCE >= _fixedDeltaTime) {
        _fixedPending -= _fixedDeltaTime;
        _fixedTime += _fixedDeltaTime;
        // DeltaTime() reports the step while the hooks run; the frame's own value is put back
        // after the loop.
        _deltaTime = _fixedDeltaTime;
        _inFixedStep = true;
        for (std::size_t i = 0; i < count; ++i)
            if (Component* component = _frameList[i]; component && component->_started
                && !(component->_withoutHooks & Component::WITHOUT_FIXED_UPDATE))
                component->CallHook("FixedUpdate", &Component::FixedUpdate);
        Rigidbody::Simulate(_fixedDeltaTime);
        _inFixedStep = false;
    }
    // The tolerance can admit a step that is short by a rounding error, leaving a tiny negative
    // remainder.
    if (_fixedPending < 0)
        _fixedPending = 0;
    _deltaTime = frameDelta;
}

void Runtime::RunUpdates(std::size_t count)
{
    // Walks by index because a hook that enables a component may make the vector reallocate, which
    // would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = _frameList[i]; component && component->_started
            && !(component->_withoutHooks & Component::WITHOUT_UPDATE))
            component->CallHook("Update", &Component::Update);
}

void Runtime::RunLateUpdates()
{
    // Counted afresh, so a started component that was enabled again during Update is included; the
    // check of _started leaves out new ones.
    const std::size_t count = _frameList.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = _frameList[i]; component && component->_started
            && !(component->_withoutHooks & Component::WITHOUT_LATE_UPDATE))
            component->CallHook("LateUpdate", &Component::LateUpdate);
}

void Runtime::SetApplicationPaused(bool paused)
{
    if (paused == _applicationPaused)
        return;
    _applicationPaused = paused;
    // Components enabled by a handler hear of the next change only.
    const std::size_t count = _frameList.size();
    // Unlike the update walks, this one does not test _started, so components still waiting for
    // Start are included.
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = _frameList[i])
            component->CallPauseHook(paused);
}

void Runtime::RegisterForFrames(Component& component)
{
    // Remembers the index so that unregistering needs no search.
    component._updateSlot = static_cast<std::ptrdiff_t>(_frameList.size());
    _frameList.push_back(&component);
    if (!component._started)
        _startsPending = true;
}

void Runtime::UnregisterFromFrames(Component& component)
{
    // A negative slot means the component is not in the list, so unregistering twice does nothing.
    if (component._updateSlot < 0)
        return;
    // Nulled rather than erased, so the indexes of a walk in progress and the slots of other
    // components stay right.
    _frameList[static_cast<std::size_t>(component._updateSlot)] = nullptr;
    component._updateSlot = -1;
    _frameListHoles = true;
}

void Runtime::CompactFrameList()
{
    if (!_frameListHoles)
        return;
    // Erasing keeps the enabling order but shifts entries, so the slots are renumbered below.
    std::erase(_frameList, nullptr);
    for (std::size_t i = 0; i < _frameList.size(); ++i)
        _frameList[i]->_updateSlot = static_cast<std::ptrdiff_t>(i);
    _frameListHoles = false;
}

void Runtime::RequestDestroy(Object& target)
{
    // Held weakly: a target that dies before its turn, or was requested twice, is skipped when the
    // reference comes back null.
    _pendingDestroys.emplace_back(&target);
}

void Runtime::ProcessDestroys()
{
    for (int round = 0; round < DESTROY_ROUNDS && !_pendingDestroys.empty(); ++round) {
        // The batch is taken out first, since DestroyNow may run hooks that add requests. Those
        // land in the emptied list and are served in the next round; what remains after the last
        // round waits for the next call.
        auto batch = std::move(_pendingDestroys);
        _pendingDestroys.clear();
        for (auto& ref : batch) {
            if (Object* target = ref.Get()) {
                try {
                    target->DestroyNow();
                } catch (...) {
                    LogCurrentException("end-of-frame destroy");
                }
            }
        }
    }
}

} // namespace engine
