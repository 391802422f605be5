#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "groupJoinedEvent": the player joined a group.
class GroupJoinedEvent final : public AServerEvent<GroupJoinedEvent> {
public:
    static constexpr const char* TYPE_NAME = "groupJoinedEvent";
    using OnGroupJoinedEventDelegate = std::function<void(const GroupJoinedEvent&)>;
};

} // namespace vorlApp::core::serverEvent
