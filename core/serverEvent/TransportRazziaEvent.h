#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "transportRazziaEvent": a transport was raided.
class TransportRazziaEvent final : public AServerEvent<TransportRazziaEvent> {
public:
    static constexpr const char* TYPE_NAME = "transportRazziaEvent";
    using OnTransportRazziaEventDelegate = std::function<void(const TransportRazziaEvent&)>;
};

} // namespace vorlApp::core::serverEvent
