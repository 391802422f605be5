#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "happeningStartEvent": a happening started.
class HappeningStartEvent final : public AServerEvent<HappeningStartEvent> {
public:
    static constexpr const char* TYPE_NAME = "happeningStartEvent";
    using OnHappeningStartEventDelegate = std::function<void(const HappeningStartEvent&)>;
};

} // namespace vorlApp::core::serverEvent
