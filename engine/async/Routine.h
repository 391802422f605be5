#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// What a routine can wait for. Every wait lasts at least until the next frame; the condition is
// then checked once per frame, in the routines step.
struct NextFrame {};
// Frame time as the runtime scales it.
struct WaitSeconds {
    double seconds = 0;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

namespace detail {

struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Until, While };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    double due = 0;
    std::function<bool()> predicate;
    std::int64_t frame = 0;
};

struct RoutineTask;

} // namespace detail

// A per-frame routine: a coroutine that suspends on the waits above or on another Routine, which
// then runs to completion inside it (an exception it ends with is rethrown at that co_await).
// Nothing runs until a component starts it with StartRoutine; it then runs synchronously up to
// its first suspension. Destroying a Routine that is not running destroys its frame.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }

private:
    friend struct detail::RoutineTask;
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset()
    {
        if (_handle)
            std::exchange(_handle, {}).destroy();
    }

    struct WaitAwaiter {
        detail::RoutineWait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle handle);
        void await_resume() const noexcept {}
    };

    // Owns the awaited routine's frame for as long as the parent waits on it.
    struct NestedAwaiter {
        Handle child;
        explicit NestedAwaiter(Handle h) : child(h) {}
        NestedAwaiter(NestedAwaiter&& other) noexcept : child(std::exchange(other.child, {})) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(const NestedAwaiter&) = delete;
        NestedAwaiter& operator=(NestedAwaiter&&) = delete;
        ~NestedAwaiter()
        {
            if (child)
                child.destroy();
        }
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume();
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

public:
    struct promise_type {
        detail::RoutineTask* task = nullptr;
        Handle parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitAwaiter await_transform(NextFrame) { return {{detail::RoutineWait::Kind::NextFrame}}; }
        WaitAwaiter await_transform(WaitSeconds w) { return {{detail::RoutineWait::Kind::Seconds, w.seconds}}; }
        WaitAwaiter await_transform(WaitUntil w)
        {
            return {{detail::RoutineWait::Kind::Until, 0, 0, std::move(w.predicate)}};
        }
        WaitAwaiter await_transform(WaitWhile w)
        {
            return {{detail::RoutineWait::Kind::While, 0, 0, std::move(w.predicate)}};
        }
        NestedAwaiter await_transform(Routine&& child) { return NestedAwaiter(std::exchange(child._handle, {})); }
    };

private:
    Handle _handle;
};

// Names a started routine. Empty, or expired once the routine has finished or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : _task(std::move(task)) {}
    std::weak_ptr<detail::RoutineTask> _task;
};

} // namespace engine
