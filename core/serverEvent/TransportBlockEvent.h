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

    std::string wareType;
};

void from_json(const engine::Json& json, TransportBlockEvent& event);

} // namespace vorlApp::core::serverEvent
