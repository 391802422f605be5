#include "models/LocalizationSlot.h"

namespace vorlApp::models {

std::shared_ptr<const Localization> LocalizationSlot::Instance()
{
    return nullptr;
}

void LocalizationSlot::MaybeUpdate(std::shared_ptr<Localization>) {}

Models::Types LocalizationSlot::CanFire()
{
    return Models::Types::none;
}

Models::Types LocalizationSlot::FireIfUpdated()
{
    return Models::Types::none;
}

void LocalizationSlot::ResetForTests() {}

} // namespace vorlApp::models
