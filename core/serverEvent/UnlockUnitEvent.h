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

    std::string unitType;
};

void from_json(const engine::Json& json, UnlockUnitEvent& event);

} // namespace vorlApp::core::serverEvent
