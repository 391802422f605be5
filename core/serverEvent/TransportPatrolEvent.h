#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "transportPatrolEvent": a transport met a patrol.
class TransportPatrolEvent final : public AServerEvent<TransportPatrolEvent> {
public:
    static constexpr const char* TYPE_NAME = "transportPatrolEvent";
    using OnTransportPatrolEventDelegate = std::function<void(const TransportPatrolEvent&)>;
};

} // namespace vorlApp::core::serverEvent
