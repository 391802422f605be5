#pragma once

#include <memory>

#include "core/ITimer.h"

namespace vorlApp::core {

namespace detail {

// One registration; the controller's list and a pass in progress share it.
struct TimerEntry {
    std::unique_ptr<ITimer> timer;
    bool registered = true;
};

} // namespace detail

// Owns one timer's registration: destroying the handle or calling Reset() deregisters the timer,
// so keep it as a member of whatever the timer's callbacks touch; they can then never run after
// their owner is gone. Once the timer has left (deregistered, or a countdown that finished) the
// handle is empty and resetting it does nothing.
class [[nodiscard]] TimerHandle {
public:
    TimerHandle() = default;
    TimerHandle(TimerHandle&& other) noexcept = default;
    TimerHandle& operator=(TimerHandle&& other) noexcept;
    TimerHandle(const TimerHandle&) = delete;
    TimerHandle& operator=(const TimerHandle&) = delete;
    ~TimerHandle() { Reset(); }

    void Reset();
    // The timer while it is registered, else null.
    ITimer* Get() const;
    bool Registered() const { return Get() != nullptr; }
    explicit operator bool() const { return Registered(); }

private:
    friend class TimerController;
    explicit TimerHandle(std::weak_ptr<detail::TimerEntry> entry) : _entry(std::move(entry)) {}

    std::weak_ptr<detail::TimerEntry> _entry;
};

} // namespace vorlApp::core
