/*
 * Signals an attack by its type alone, with no payload.
 */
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

    // Never calls the visitor, as there is no field to pair with a key; the reader's body is empty
    // too.
    static constexpr auto MEMBERS = [](auto&, auto&&) {};
};

} // namespace vorlApp::core::serverEvent
