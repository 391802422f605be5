#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "clearMapEvent": the player cleared the map of an iteration.
class ClearMapEvent final : public AServerEvent<ClearMapEvent> {
public:
    static constexpr const char* TYPE_NAME = "clearMapEvent";
    using OnClearMapEventDelegate = std::function<void(const ClearMapEvent&)>;
};

} // namespace vorlApp::core::serverEvent
