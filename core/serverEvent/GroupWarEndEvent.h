#pragma once

#include <functional>

#include "core/actions/GetGroupWarInfo.h"
#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "groupWarEndEvent": a group war ended.
class GroupWarEndEvent final : public AServerEvent<GroupWarEndEvent> {
public:
    static constexpr const char* TYPE_NAME = "groupWarEndEvent";
    using OnGroupWarEndEventDelegate = std::function<void(const GroupWarEndEvent&)>;

    // The ended war, as "getGroupWarInfo" answers it.
    actions::GroupWarInfo groupWar;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("groupWar", event.groupWar);
    };
};

} // namespace vorlApp::core::serverEvent
