#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "outpostRobbedEvent": an outpost of the player was robbed.
class OutpostRobbedEvent final : public AServerEvent<OutpostRobbedEvent> {
public:
    static constexpr const char* TYPE_NAME = "outpostRobbedEvent";
    using OnOutpostRobbedEventDelegate = std::function<void(const OutpostRobbedEvent&)>;

    std::string wareType;
    int amount = 0;
};

void from_json(const engine::Json& json, OutpostRobbedEvent& event);

} // namespace vorlApp::core::serverEvent
