#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "soldDecorationWareEvent": a decoration ware of the player was sold.
class SoldDecorationWareEvent final : public AServerEvent<SoldDecorationWareEvent> {
public:
    static constexpr const char* TYPE_NAME = "soldDecorationWareEvent";
    using OnSoldDecorationWareEventDelegate = std::function<void(const SoldDecorationWareEvent&)>;
};

} // namespace vorlApp::core::serverEvent
