/*
 * Keeps scheduled calls in one list and runs those that are due when Step is called. BeginFrame
 * has to set the time and frame first, as both scheduling and Step measure against them.
 * Cancelling only sets a flag, which Step checks before each call; the entry leaves the list at
 * the end of a Step. The list owns the entries, while handles hold weak references and so never
 * keep a call alive.
 */
#include "engine/async/DelayedCalls.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace detail {

struct DelayedCall {
    const void* owner = nullptr;
    // Asked for a name only when the call throws.
    DelayedCalls::Describe describe;
    std::function<void()> call;
    double due = 0;
    double interval = 0; // 0: once
    // Starts as the frame of scheduling; Step wants an earlier one, which rules out a run in that
    // same frame.
    std::int64_t lastFrame = 0;
    bool cancelled = false;
};

} // namespace detail

namespace {

// Absorbs rounding in summed times: 0.1 added three times is slightly above 0.3, yet counts as due
// at 0.3.
constexpr double TIME_EPSILON = 1e-6;

} // namespace

bool InvokeHandle::IsPending() const
{
    auto call = _call.lock();
    return call && !call->cancelled;
}

InvokeHandle DelayedCalls::Invoke(const void* owner, Describe describe, double delaySeconds, std::function<void()> call)
{
    return Add(owner, std::move(describe), delaySeconds, 0, std::move(call));
}

InvokeHandle DelayedCalls::InvokeRepeating(const void* owner, Describe describe, double delaySeconds,
                                           double intervalSeconds, std::function<void()> call)
{
    // Written as a negation so that NaN is refused too; 0 would mark a single call.
    if (!(intervalSeconds > 0))
        throw std::invalid_argument("InvokeRepeating needs an interval above 0 seconds");
    return Add(owner, std::move(describe), delaySeconds, intervalSeconds, std::move(call));
}

InvokeHandle DelayedCalls::Add(const void* owner, Describe describe, double delay, double interval,
                               std::function<void()> call)
{
    auto entry = std::make_shared<detail::DelayedCall>();
    entry->owner = owner;
    entry->describe = std::move(describe);
    entry->call = std::move(call);
    // A negative delay counts as 0.
    entry->due = _time + std::max(0.0, delay);
    entry->interval = interval;
    entry->lastFrame = _frame;
    _calls.push_back(entry);
    return InvokeHandle(entry);
}

void DelayedCalls::Cancel(const InvokeHandle& handle, const void* owner)
{
    // A handle passed with another owner cancels nothing.
    if (auto call = handle._call.lock(); call && call->owner == owner)
        call->cancelled = true;
}

void DelayedCalls::CancelAll(const void* owner)
{
    for (auto& call : _calls)
        if (call->owner == owner)
            call->cancelled = true;
}

bool DelayedCalls::AnyPending(const void* owner) const
{
    return std::any_of(_calls.begin(), _calls.end(), [owner](const auto& c) { return c->owner == owner && !c->cancelled; });
}

void DelayedCalls::Step()
{
    // Collected first, because a running call may schedule more and so reallocate _calls.
    std::vector<std::shared_ptr<detail::DelayedCall>> due;
    for (auto& call : _calls)
        if (!call->cancelled && call->lastFrame < _frame && _time + TIME_EPSILON >= call->due)
            due.push_back(call);
    // Stable, so calls due at the same time run in the order they were scheduled.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    for (auto& call : due) {
        // An earlier call of this step may have cancelled it.
        if (call->cancelled)
            continue;
        call->lastFrame = _frame;
        // Settled before the call runs, so an exception cannot leave it undone. A repeat moves on
        // by one interval only: due at 1.0 with interval 0.5, at time 2.2 it runs now and catches
        // up with 1.5 and 2.0 in the next two frames.
        if (call->interval > 0)
            call->due += call->interval;
        else
            call->cancelled = true;
        ++_callDepth;
        try {
            call->call();
        } catch (...) {
            LogCurrentException("delayed call of " + (call->describe ? call->describe() : std::string("?")));
        }
        --_callDepth;
    }
    // Released outside the vector: a call's captures may schedule or cancel calls as they go.
    std::vector<std::shared_ptr<detail::DelayedCall>> finished;
    for (auto& call : _calls)
        if (call->cancelled)
            finished.push_back(call);
    std::erase_if(_calls, [](const auto& c) { return c->cancelled; });
}

} // namespace engine
