#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "deleteGroupEvent": the player's group was deleted.
class DeleteGroupEvent final : public AServerEvent<DeleteGroupEvent> {
public:
    static constexpr const char* TYPE_NAME = "deleteGroupEvent";
    using OnDeleteGroupEventDelegate = std::function<void(const DeleteGroupEvent&)>;
};

} // namespace vorlApp::core::serverEvent
