#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "groupJoinedEvent": the player joined a group.
class GroupJoinedEvent final : public AServerEvent<GroupJoinedEvent> {
public:
    static constexpr const char* TYPE_NAME = "groupJoinedEvent";
    using OnGroupJoinedEventDelegate = std::function<void(const GroupJoinedEvent&)>;

    std::string tag;
    std::string name;

    // "[tag] name"; the brackets stay when the tag is empty.
    std::string groupText() const;
};

void from_json(const engine::Json& json, GroupJoinedEvent& event);

} // namespace vorlApp::core::serverEvent
