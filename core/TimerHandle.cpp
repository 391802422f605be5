/*
 * Ties a registration to its handle's lifetime: resetting or overwriting the handle deregisters
 * the timer through the controller.
 */
#include "core/TimerHandle.h"

#include "core/TimerController.h"

namespace vorlApp::core {

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept
{
    if (this != &other) {
        Reset();
        _entry = std::move(other._entry);
    }
    return *this;
}

void TimerHandle::Reset()
{
    if (ITimer* timer = Get())
        TimerController::DeregisterTimer(timer);
    _entry.reset();
}

ITimer* TimerHandle::Get() const
{
    auto entry = _entry.lock();
    // An entry can outlive its registration while a pass holds it, so a successful lock is not
    // enough.
    return entry && entry->registered ? entry->timer.get() : nullptr;
}

} // namespace vorlApp::core
