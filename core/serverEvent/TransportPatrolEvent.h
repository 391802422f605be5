/*
 * Carries the ware type and amount concerned when a transport meets a patrol.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "transportPatrolEvent": a transport met a patrol.
class TransportPatrolEvent final : public AServerEvent<TransportPatrolEvent> {
public:
    static constexpr const char* TYPE_NAME = "transportPatrolEvent";
    using OnTransportPatrolEventDelegate = std::function<void(const TransportPatrolEvent&)>;

    std::string wareType;
    int amount = 0;

    // Visits the fields in declaration order, under the same keys that the reader in
    // ServerEventJson.cpp uses.
    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("wareType", event.wareType);
        member("amount", event.amount);
    };
};

} // namespace vorlApp::core::serverEvent
