#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "groupHofEvent": the group reached the hall of fame.
class GroupHofEvent final : public AServerEvent<GroupHofEvent> {
public:
    static constexpr const char* TYPE_NAME = "groupHofEvent";
    using OnGroupHofEventDelegate = std::function<void(const GroupHofEvent&)>;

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
