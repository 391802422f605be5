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
};

void from_json(const engine::Json& json, TransportPatrolEvent& event);

} // namespace vorlApp::core::serverEvent
