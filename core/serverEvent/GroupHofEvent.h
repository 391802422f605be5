#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "groupHofEvent": the group reached the hall of fame.
class GroupHofEvent final : public AServerEvent<GroupHofEvent> {
public:
    static constexpr const char* TYPE_NAME = "groupHofEvent";
    using OnGroupHofEventDelegate = std::function<void(const GroupHofEvent&)>;
};

} // namespace vorlApp::core::serverEvent
