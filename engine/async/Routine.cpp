/*
 * Passes control between coroutines and their shared task: a wait is stored there for the
 * scheduler, a nested routine is pushed on its stack and entered directly, and a finished one
 * returns straight to its parent.
 */
#include "engine/async/Routine.h"

#include "engine/async/RoutineScheduler.h"

namespace engine {

void Routine::WaitAwaiter::await_suspend(Handle handle)
{
    handle.promise().task->wait = std::move(wait);
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent)
{
    auto& childPromise = child.promise();
    childPromise.task = parent.promise().task;
    childPromise.parent = parent;
    childPromise.task->stack.push_back(child);
    return child;
}

void Routine::NestedAwaiter::await_resume()
{
    if (child && child.promise().error)
        std::rethrow_exception(child.promise().error);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept
{
    auto& promise = handle.promise();
    if (promise.parent) {
        // Popped before the parent resumes, because the parent then destroys this frame.
        promise.task->stack.pop_back();
        return promise.parent;
    }
    promise.task->finished = true;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const
{
    auto task = _task.lock();
    return task && !task->finished && !task->stopped;
}

} // namespace engine
