#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "dismissedFromGroupEvent": the player was dismissed from the group.
class DismissedFromGroupEvent final : public AServerEvent<DismissedFromGroupEvent> {
public:
    static constexpr const char* TYPE_NAME = "dismissedFromGroupEvent";
    using OnDismissedFromGroupEventDelegate = std::function<void(const DismissedFromGroupEvent&)>;
};

} // namespace vorlApp::core::serverEvent
