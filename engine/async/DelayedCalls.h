#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct DelayedCall;
}

// Names a delayed or repeating call. Expired once a single call has run or any call is cancelled.
class InvokeHandle {
public:
    InvokeHandle() = default;
    bool IsPending() const;
    explicit operator bool() const { return IsPending(); }

private:
    friend class DelayedCalls;
    explicit InvokeHandle(std::weak_ptr<detail::DelayedCall> call) : _call(std::move(call)) {}
    std::weak_ptr<detail::DelayedCall> _call;
};

// Calls that run after a delay, once or repeatedly, for their owners (components). Step runs,
// once per frame, every call that has come due (earliest first), each at most once per frame and
// never in the frame it was scheduled in. A repeating call stays on its grid: the next due time is
// the last due time plus the interval. Exceptions are logged and a repeating call goes on.
class DelayedCalls {
public:
    using Describe = std::function<std::string()>;

    DelayedCalls() = default;
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    void BeginFrame(double time, std::int64_t frame)
    {
        _time = time;
        _frame = frame;
    }
    InvokeHandle Invoke(const void* owner, Describe describe, double delaySeconds, std::function<void()> call);
    // interval must be positive.
    InvokeHandle InvokeRepeating(const void* owner, Describe describe, double delaySeconds, double intervalSeconds,
                                 std::function<void()> call);
    void Cancel(const InvokeHandle& handle, const void* owner);
    void CancelAll(const void* owner);
    bool AnyPending(const void* owner) const;
    void Step();
    bool Calling() const { return _callDepth > 0; }

private:
    InvokeHandle Add(const void* owner, Describe describe, double delay, double interval, std::function<void()> call);

    std::vector<std::shared_ptr<detail::DelayedCall>> _calls;
    double _time = 0;
    std::int64_t _frame = 0;
    int _callDepth = 0;
};

} // namespace engine
