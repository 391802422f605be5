#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"

namespace vorlApp::core::serverEvent {

// "groupRankChangedEvent": the player was promoted or demoted in the group.
class GroupRankChangedEvent final : public AServerEvent<GroupRankChangedEvent> {
public:
    static constexpr const char* TYPE_NAME = "groupRankChangedEvent";
    using OnGroupRankChangedEventDelegate = std::function<void(const GroupRankChangedEvent&)>;
};

} // namespace vorlApp::core::serverEvent
