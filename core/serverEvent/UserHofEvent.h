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

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("place", event.place);
        member("coins", event.coins);
        member("messageID", event.messageID);
    };
};

} // namespace vorlApp::core::serverEvent
