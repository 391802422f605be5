#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "happeningEndEvent": a happening ended.
class HappeningEndEvent final : public AServerEvent<HappeningEndEvent> {
public:
    static constexpr const char* TYPE_NAME = "happeningEndEvent";
    using OnHappeningEndEventDelegate = std::function<void(const HappeningEndEvent&)>;
};

} // namespace vorlApp::core::serverEvent
