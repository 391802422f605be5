#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "userHofEvent": the player reached the hall of fame.
class UserHofEvent final : public AServerEvent<UserHofEvent> {
public:
    static constexpr const char* TYPE_NAME = "userHofEvent";
    using OnUserHofEventDelegate = std::function<void(const UserHofEvent&)>;

    int place = 0;
    int coins = 0;
    // A key of the text table.
    std::string messageID;
};

void from_json(const engine::Json& json, UserHofEvent& event);

} // namespace vorlApp::core::serverEvent
