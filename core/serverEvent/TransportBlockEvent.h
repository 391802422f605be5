/*
 * Carries the ware type of a blocked transport to the callbacks of its delegate type.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "transportBlockEvent": a transport was blocked.
class TransportBlockEvent final : public AServerEvent<TransportBlockEvent> {
public:
    static constexpr const char* TYPE_NAME = "transportBlockEvent";
    using OnTransportBlockEventDelegate = std::function<void(const TransportBlockEvent&)>;

    // The only payload field: unlike the patrol and razzia events, this one tells no amount.
    std::string wareType;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("wareType", event.wareType);
    };
};

} // namespace vorlApp::core::serverEvent
