#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "halloweenRewardEvent": a Halloween reward was granted.
class HalloweenRewardEvent final : public AServerEvent<HalloweenRewardEvent> {
public:
    static constexpr const char* TYPE_NAME = "halloweenRewardEvent";
    using OnHalloweenRewardEventDelegate = std::function<void(const HalloweenRewardEvent&)>;
};

} // namespace vorlApp::core::serverEvent
