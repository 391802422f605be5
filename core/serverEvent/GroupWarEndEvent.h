#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "groupWarEndEvent": a group war ended.
class GroupWarEndEvent final : public AServerEvent<GroupWarEndEvent> {
public:
    static constexpr const char* TYPE_NAME = "groupWarEndEvent";
    using OnGroupWarEndEventDelegate = std::function<void(const GroupWarEndEvent&)>;
};

void from_json(const engine::Json& json, GroupWarEndEvent& event);

} // namespace vorlApp::core::serverEvent
