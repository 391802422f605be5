/*
 * Moves and ends a handler's registration; id 0 marks a token that holds none.
 */
#include "engine/event/Subscription.h"

#include <utility>

namespace engine {

Subscription::Subscription(Subscription&& other) noexcept
    : _source(std::move(other._source)), _id(std::exchange(other._id, 0))
{
}

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        // The old handler must go first: overwriting the fields alone would leave it registered
        // with no token to remove it.
        Reset();
        _source = std::move(other._source);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void Subscription::Reset()
{
    if (_id == 0)
        return;
    if (auto source = _source.lock())
        source->Unsubscribe(_id);
    _source.reset();
    _id = 0;
}

bool Subscription::Active() const
{
    return _id != 0 && !_source.expired();
}

} // namespace engine
