#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "durationItemExpiredEvent": a duration item ran out.
class DurationItemExpiredEvent final : public AServerEvent<DurationItemExpiredEvent> {
public:
    static constexpr const char* TYPE_NAME = "durationItemExpiredEvent";
    using OnDurationItemExpiredEventDelegate = std::function<void(const DurationItemExpiredEvent&)>;
};

} // namespace vorlApp::core::serverEvent
