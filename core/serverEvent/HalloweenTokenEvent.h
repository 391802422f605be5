#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "halloweenTokenEvent": Halloween tokens were collected.
class HalloweenTokenEvent final : public AServerEvent<HalloweenTokenEvent> {
public:
    static constexpr const char* TYPE_NAME = "halloweenTokenEvent";
    using OnHalloweenTokenEventDelegate = std::function<void(const HalloweenTokenEvent&)>;
};

} // namespace vorlApp::core::serverEvent
