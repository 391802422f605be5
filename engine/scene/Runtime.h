#pragma once

#include "engine/async/DelayedCalls.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/platform/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WeakRef.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

// The game runtime: the clock, the main-thread queue, the scenes and the frame. At most one exists
// at a time (tests make one per test); Current() reaches it. One frame:
//   1. the main-thread queue is drained;
//   2. the input hook runs, then the queued input events are handed out (engine::Input);
//   3. Start of components enabled since the last frame, then the fixed steps the frame's time
//      holds (FixedUpdate of the started components, then rigid bodies move), then Update;
//   4. LateUpdate;
//   5. routines, then delayed calls;
//   6. destroys requested this frame, then scene loads;
//   7. the frame's sound is mixed (AudioSystem, on the unscaled frame time), then the render hook runs.
// Components enabled during steps 3-7 get Start and their first Update in the next frame. Every
// callback is guarded: an exception is logged with where it came from and the frame goes on.
class Runtime {
public:
    using Hook = std::function<void()>;

    // Uses the system clock.
    Runtime();
    explicit Runtime(std::unique_ptr<IClock> clock);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    // Destroys every object, running their hooks.
    ~Runtime();

    // The existing runtime; calling it without one is a bug (std::logic_error).
    static Runtime& Current();
    static Runtime* TryCurrent();

    IClock& Clock() const { return *_clock; }
    // Replaces the clock and returns it for the caller to drive; realtime restarts at 0.
    template<class C>
    C& SetClock(std::unique_ptr<C> clock)
    {
        C& result = *clock;
        ReplaceClock(std::move(clock));
        return result;
    }
    MainThreadQueue& Queue() { return _queue; }
    SceneManager& Scenes() { return *_scenes; }

    void SetInputHook(Hook hook) { _inputHook = std::move(hook); }
    void SetRenderHook(Hook hook) { _renderHook = std::move(hook); }

    // Runs one frame with the given (unscaled) frame time; negative counts as 0. Calling it from
    // inside a frame throws std::logic_error.
    void Step(double deltaSeconds);
    // Runs frames with the clock's time between them until until() returns true (checked before
    // each frame) or Quit() is called, sleeping to hold the target frame rate.
    void Run(const std::function<bool()>& until = {});
    void Quit() { _quitRequested = true; }
    // Frames per second Run aims at; 0 runs as fast as it can. Default 60.
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond < 0 ? 0 : framesPerSecond; }
    int TargetFrameRate() const { return _targetFrameRate; }

    // Scaled time of the current frame, and the sum of all of them.
    double DeltaTime() const { return _deltaTime; }
    double TimeSinceStart() const { return _time; }
    double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }
    // The physics clock: steps of FixedDeltaTime() (0.02 s unless set) on the scaled time, as many
    // as the frames' time holds, but at most MaximumDeltaTime() worth in one frame, so that a long
    // frame does not pile up steps. Inside a fixed step DeltaTime() is the step.
    static constexpr double DEFAULT_FIXED_DELTA_TIME = 0.02;
    static constexpr double DEFAULT_MAXIMUM_DELTA_TIME = 1.0 / 3.0;
    double FixedDeltaTime() const { return _fixedDeltaTime; }
    // Values below 0.0001 s become 0.0001 s.
    void SetFixedDeltaTime(double seconds);
    double MaximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(double seconds) { _maximumDeltaTime = seconds > 0 ? seconds : 0; }
    // Scaled time of the fixed steps run so far.
    double FixedTime() const { return _fixedTime; }
    bool InFixedStep() const { return _inFixedStep; }

    // Frames begun so far (the current one included).
    std::int64_t FrameCount() const { return _frameCount; }
    // Seconds on the clock since it was set.
    double RealtimeSinceStartup() const { return _clock->MonotonicSeconds() - _clockStart; }
    bool InFrame() const { return _inFrame; }

    // The application went to the background (true) or came back (false); each change reaches
    // OnApplicationPause of every enabled component once. The window reports it.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return _applicationPaused; }

private:
    friend class Component;
    friend class GameObject;
    friend class Object;
    friend class SceneManager;

    void ReplaceClock(std::unique_ptr<IClock> clock);
    void RunHook(const Hook& hook, const char* where);
    void RunStarts(std::size_t count);
    void RunFixedSteps(std::size_t count);
    void RunUpdates(std::size_t count);
    void RunLateUpdates();
    void RegisterForFrames(Component& component);
    void UnregisterFromFrames(Component& component);
    void CompactFrameList();
    void RequestDestroy(Object& target);
    void ProcessDestroys();
    // True while game code runs inside the frame's walks (hooks, routines, delayed calls).
    bool InHook() const { return _hookDepth > 0 || _routines.Resuming() || _delayed.Calling(); }

    std::unique_ptr<IClock> _clock;
    double _clockStart = 0;
    MainThreadQueue _queue;
    RoutineScheduler _routines;
    DelayedCalls _delayed;
    std::unique_ptr<SceneManager> _scenes;
    // Enabled components in enabling order; disabled ones leave a hole until the frame ends.
    std::vector<Component*> _frameList;
    bool _frameListHoles = false;
    // Whether a component enabled since the last starts has not started yet.
    bool _startsPending = false;
    std::vector<WeakRef<Object>> _pendingDestroys;
    Hook _inputHook;
    Hook _renderHook;
    double _deltaTime = 0;
    double _unscaledDeltaTime = 0;
    double _timeScale = 1;
    double _time = 0;
    double _fixedDeltaTime = DEFAULT_FIXED_DELTA_TIME;
    double _maximumDeltaTime = DEFAULT_MAXIMUM_DELTA_TIME;
    double _fixedTime = 0;
    double _fixedPending = 0;
    bool _inFixedStep = false;
    std::int64_t _frameCount = 0;
    int _targetFrameRate = 60;
    int _hookDepth = 0;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _applicationPaused = false;
};

} // namespace engine
