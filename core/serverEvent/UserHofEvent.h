#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "userHofEvent": the player reached the hall of fame.
class UserHofEvent final : public AServerEvent<UserHofEvent> {
public:
    static constexpr const char* TYPE_NAME = "userHofEvent";
    using OnUserHofEventDelegate = std::function<void(const UserHofEvent&)>;
};

} // namespace vorlApp::core::serverEvent
