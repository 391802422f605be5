#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "outpostRobbedEvent": an outpost of the player was robbed.
class OutpostRobbedEvent final : public AServerEvent<OutpostRobbedEvent> {
public:
    static constexpr const char* TYPE_NAME = "outpostRobbedEvent";
    using OnOutpostRobbedEventDelegate = std::function<void(const OutpostRobbedEvent&)>;
};

} // namespace vorlApp::core::serverEvent
