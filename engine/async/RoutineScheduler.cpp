/*
 * Keeps started routines as shared tasks and drives them frame by frame. Step asks Ready whether a
 * task's wait is over and Resume runs its innermost coroutine to the next suspension, where the
 * new wait is stamped with the current frame and time. Ended or stopped tasks are only marked;
 * Collect removes them once no step or routine is active. BeginFrame must come before Step, since
 * a wait is never over in the frame it began.
 */
#include "engine/async/RoutineScheduler.h"

#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Frame times are sums of float-ish deltas; a wait of 1 s over ten 0.1 s frames must end on the
// tenth.
constexpr double TIME_EPSILON = 1e-6;

} // namespace

RoutineScheduler::~RoutineScheduler()
{
    // Frames are destroyed outside the vector: their locals' destructors may call back in.
    auto tasks = std::move(_tasks);
    _tasks.clear();
    tasks.clear();
}

RoutineHandle RoutineScheduler::Start(const void* owner, Describe describe, Routine routine)
{
    if (!routine.Valid())
        return {};
    auto task = std::make_shared<detail::RoutineTask>();
    task->owner = owner;
    task->describe = std::move(describe);
    task->root = std::move(routine);
    // Set before the first resume: the awaiters reach the task through this pointer.
    task->root._handle.promise().task = task.get();
    task->stack.push_back(task->root._handle);
    _tasks.push_back(task);
    Resume(*task);
    RoutineHandle handle(task);
    // Only the outermost call collects; inside a step or another routine, the enclosing Step or
    // Start does it at its end.
    if (_stepping == 0 && _resumeDepth == 0)
        Collect();
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const void* owner)
{
    auto task = handle._task.lock();
    if (!task || task->owner != owner || task->finished)
        return;
    task->stopped = true;
    if (_stepping == 0 && _resumeDepth == 0)
        Collect();
}

void RoutineScheduler::StopAll(const void* owner)
{
    bool any = false;
    for (auto& task : _tasks) {
        if (task->owner == owner && !task->finished) {
            task->stopped = true;
            any = true;
        }
    }
    if (any && _stepping == 0 && _resumeDepth == 0)
        Collect();
}

void RoutineScheduler::Step()
{
    ++_stepping;
    // Routines may start others during the loop, which appends to the vector. The fixed count
    // leaves those for the next step, and indexes stay valid because nothing is erased while
    // _stepping is above 0.
    const auto count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: an append during the resume may move the vector's elements.
        auto task = _tasks[i];
        if (Ready(*task))
            Resume(*task);
    }
    --_stepping;
    if (_stepping == 0 && _resumeDepth == 0)
        Collect();
}

std::size_t RoutineScheduler::Count() const
{
    return static_cast<std::size_t>(
        std::count_if(_tasks.begin(), _tasks.end(), [](const auto& t) { return !t->finished && !t->stopped; }));
}

void RoutineScheduler::Resume(detail::RoutineTask& task)
{
    task.running = true;
    ++_resumeDepth;
    task.stack.back().resume();
    --_resumeDepth;
    task.running = false;
    if (task.finished) {
        // A nested routine's exception travels up through its parents, so only one that left the
        // root is found here.
        if (auto error = task.root._handle.promise().error)
            Fail(task, error);
        return;
    }
    task.wait.frame = _frame;
    if (task.wait.kind == detail::RoutineWait::Kind::Seconds)
        task.wait.due = _time + task.wait.seconds;
}

bool RoutineScheduler::Ready(detail::RoutineTask& task)
{
    if (task.stopped || task.finished || task.running)
        return false;
    auto& wait = task.wait;
    // A wait begun in frame 7 is first looked at in frame 8, even for 0 seconds.
    if (_frame <= wait.frame)
        return false;
    switch (wait.kind) {
    case detail::RoutineWait::Kind::NextFrame:
        return true;
    case detail::RoutineWait::Kind::Seconds:
        return _time + TIME_EPSILON >= wait.due;
    case detail::RoutineWait::Kind::Until:
    case detail::RoutineWait::Kind::While: {
        bool until = wait.kind == detail::RoutineWait::Kind::Until;
        ++_resumeDepth;
        try {
            // An empty predicate counts as false, so Until never ends on it and While ends at its
            // first check.
            bool value = wait.predicate && wait.predicate();
            --_resumeDepth;
            return until ? value : !value;
        } catch (...) {
            --_resumeDepth;
            Fail(task, std::current_exception());
            return false;
        }
    }
    }
    return false;
}

void RoutineScheduler::Fail(detail::RoutineTask& task, std::exception_ptr error)
{
    task.finished = true;
    try {
        std::rethrow_exception(error);
    } catch (...) {
        // Called inside the catch block so that the rethrown exception is the current one.
        LogCurrentException("routine of " + (task.describe ? task.describe() : std::string("?")));
    }
}

void RoutineScheduler::Collect()
{
    // Holds the tasks past the erase, so no frame is destroyed while the vector is being
    // rearranged.
    std::vector<std::shared_ptr<detail::RoutineTask>> done;
    for (auto& task : _tasks) {
        if ((task->finished || task->stopped) && !task->running)
            done.push_back(task);
    }
    if (done.empty())
        return;
    std::erase_if(_tasks, [](const auto& t) { return (t->finished || t->stopped) && !t->running; });
    // Destroying the frames runs the locals' destructors, which may start or stop routines.
    done.clear();
}

} // namespace engine
