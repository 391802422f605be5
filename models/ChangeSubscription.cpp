/*
 * Hands a registration from token to token so that only its last holder removes it; id 0 marks a
 * token holding none.
 */
#include "models/ChangeSubscription.h"

#include <utility>

namespace vorlApp::models {

ChangeSubscription::ChangeSubscription(ChangeSubscription&& other) noexcept
    : _owner(std::move(other._owner)), _id(std::exchange(other._id, 0))
{
}

ChangeSubscription& ChangeSubscription::operator=(ChangeSubscription&& other) noexcept
{
    if (this != &other) {
        // The registration held so far must go first, or its handler would stay listed with no
        // token to remove it.
        Reset();
        _owner = std::move(other._owner);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void ChangeSubscription::Reset() noexcept
{
    if (_id == 0)
        return;
    if (auto owner = _owner.lock())
        owner->Remove(_id);
    _owner.reset();
    _id = 0;
}

} // namespace vorlApp::models
