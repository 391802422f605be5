#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "hasBeenAttackedEvent": the player's town was attacked.
class HasBeenAttackedEvent final : public AServerEvent<HasBeenAttackedEvent> {
public:
    static constexpr const char* TYPE_NAME = "hasBeenAttackedEvent";
    using OnHasBeenAttackedEventDelegate = std::function<void(const HasBeenAttackedEvent&)>;
};

void from_json(const engine::Json& json, HasBeenAttackedEvent& event);

} // namespace vorlApp::core::serverEvent
