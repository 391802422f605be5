#pragma once

#include "engine/async/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {

struct RoutineTask {
    const void* owner = nullptr;
    std::function<std::string()> describe;
    Routine root;
    // The innermost running coroutine is last; the root's frame owns the nested ones.
    std::vector<Routine::Handle> stack;
    RoutineWait wait;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

} // namespace detail

// Runs routines for their owners (components). The runtime tells it the frame's time and
// number, and calls Step once per frame. An exception that ends a routine is logged with the
// owner's description; it ends that routine only. A routine stopped while it runs (by itself or
// by its owner's end) is destroyed once it next suspends.
class RoutineScheduler {
public:
    using Describe = std::function<std::string()>;

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    void BeginFrame(double time, std::int64_t frame)
    {
        _time = time;
        _frame = frame;
    }
    // Runs the routine up to its first suspension and keeps it until it ends or is stopped.
    RoutineHandle Start(const void* owner, Describe describe, Routine routine);
    // Stops the routine if owner started it.
    void Stop(const RoutineHandle& handle, const void* owner);
    void StopAll(const void* owner);
    // Resumes every routine whose wait is over; routines started during the step wait for the next.
    void Step();
    // True while a routine's code runs.
    bool Resuming() const { return _resumeDepth > 0; }
    std::size_t Count() const;

private:
    void Resume(detail::RoutineTask& task);
    bool Ready(detail::RoutineTask& task);
    void Fail(detail::RoutineTask& task, std::exception_ptr error);
    void Collect();

    std::vector<std::shared_ptr<detail::RoutineTask>> _tasks;
    double _time = 0;
    std::int64_t _frame = 0;
    int _resumeDepth = 0;
    int _stepping = 0;
};

} // namespace engine
