#pragma once

#include "models/Models.h"

#include <memory>

namespace vorlApp::models {

// The text table's place among the hub's model types, in the shape of ChangeEventSource's statics.
// FIXME: the text table model has not joined the hub yet. Until it does, this slot is empty: it
// takes no instance and announces nothing. When it joins, each operation forwards to
// ChangeEventSource<Localization>.
struct LocalizationSlot {
    static std::shared_ptr<const Localization> Instance();
    static void MaybeUpdate(std::shared_ptr<Localization> now);
    static Models::Types CanFire();
    static Models::Types FireIfUpdated();
    static void ResetForTests();
};

} // namespace vorlApp::models
