#pragma once

#include "models/Models.h"

#include <memory>

namespace vorlApp::models {

// The text table's place among the hub's model types: each operation forwards to
// ChangeEventSource<Localization>, so that the hub needs the table's header only here.
struct LocalizationSlot {
    static std::shared_ptr<const Localization> Instance();
    static void MaybeUpdate(std::shared_ptr<Localization> now);
    static Models::Types CanFire();
    static Models::Types FireIfUpdated();
    static void ResetForTests();
};

} // namespace vorlApp::models
