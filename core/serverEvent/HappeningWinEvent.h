#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "happeningWinEvent": the player placed in a happening.
class HappeningWinEvent final : public AServerEvent<HappeningWinEvent> {
public:
    static constexpr const char* TYPE_NAME = "happeningWinEvent";
    using OnHappeningWinEventDelegate = std::function<void(const HappeningWinEvent&)>;
};

} // namespace vorlApp::core::serverEvent
