#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "transportBlockEvent": a transport was blocked.
class TransportBlockEvent final : public AServerEvent<TransportBlockEvent> {
public:
    static constexpr const char* TYPE_NAME = "transportBlockEvent";
    using OnTransportBlockEventDelegate = std::function<void(const TransportBlockEvent&)>;
};

} // namespace vorlApp::core::serverEvent
