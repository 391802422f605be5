/*
 * Passes each call to the matching static member of Localization and keeps no state of its own.
 */
#include "models/LocalizationSlot.h"

#include "models/Localization.h"

namespace vorlApp::models {

std::shared_ptr<const Localization> LocalizationSlot::Instance()
{
    return Localization::instance();
}

void LocalizationSlot::MaybeUpdate(std::shared_ptr<Localization> now)
{
    // `now` is this function's own pointer, so it can be moved on.
    Localization::MaybeUpdate(std::move(now));
}

Models::Types LocalizationSlot::CanFire()
{
    return Localization::CanFire();
}

Models::Types LocalizationSlot::FireIfUpdated()
{
    return Localization::FireIfUpdated();
}

void LocalizationSlot::ResetForTests()
{
    Localization::ResetForTests();
}

} // namespace vorlApp::models
