#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "outpostRobberyEvent": a robbery of an outpost started.
class OutpostRobberyEvent final : public AServerEvent<OutpostRobberyEvent> {
public:
    static constexpr const char* TYPE_NAME = "outpostRobberyEvent";
    using OnOutpostRobberyEventDelegate = std::function<void(const OutpostRobberyEvent&)>;
};

} // namespace vorlApp::core::serverEvent
