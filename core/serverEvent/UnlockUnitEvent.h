#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "unlockUnitEvent": a unit type was unlocked.
class UnlockUnitEvent final : public AServerEvent<UnlockUnitEvent> {
public:
    static constexpr const char* TYPE_NAME = "unlockUnitEvent";
    using OnUnlockUnitEventDelegate = std::function<void(const UnlockUnitEvent&)>;
};

} // namespace vorlApp::core::serverEvent
