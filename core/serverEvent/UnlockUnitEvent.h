/*
 * Carries the name of the newly unlocked unit type to the callbacks of its delegate type.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "unlockUnitEvent": a unit type was unlocked.
class UnlockUnitEvent final : public AServerEvent<UnlockUnitEvent> {
public:
    static constexpr const char* TYPE_NAME = "unlockUnitEvent";
    using OnUnlockUnitEventDelegate = std::function<void(const UnlockUnitEvent&)>;

    // Not checked against known units when read, and empty when the key is missing.
    std::string unitType;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("unitType", event.unitType);
    };
};

} // namespace vorlApp::core::serverEvent
