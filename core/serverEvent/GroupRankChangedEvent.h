#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "groupRankChangedEvent": the player was promoted or demoted in the group.
class GroupRankChangedEvent final : public AServerEvent<GroupRankChangedEvent> {
public:
    static constexpr const char* TYPE_NAME = "groupRankChangedEvent";
    using OnGroupRankChangedEventDelegate = std::function<void(const GroupRankChangedEvent&)>;

    // "promote" for a promotion; anything else is a demotion.
    std::string changeType;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("changeType", event.changeType);
    };
};

} // namespace vorlApp::core::serverEvent
