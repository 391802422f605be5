/*
 * Carries the ware type and amount concerned when a transport is raided.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "transportRazziaEvent": a transport was raided.
class TransportRazziaEvent final : public AServerEvent<TransportRazziaEvent> {
public:
    // Has the same fields as the patrol event, so this name is what tells the two apart on the
    // wire.
    static constexpr const char* TYPE_NAME = "transportRazziaEvent";
    using OnTransportRazziaEventDelegate = std::function<void(const TransportRazziaEvent&)>;

    std::string wareType;
    int amount = 0;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("wareType", event.wareType);
        member("amount", event.amount);
    };
};

} // namespace vorlApp::core::serverEvent
