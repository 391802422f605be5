/*
 * Carries the type and the end time of a happening that has begun to the callbacks of its delegate
 * type.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "engine/platform/Time.h"

namespace vorlApp::core::serverEvent {

// "happeningStartEvent": a happening started.
class HappeningStartEvent final : public AServerEvent<HappeningStartEvent> {
public:
    static constexpr const char* TYPE_NAME = "happeningStartEvent";
    using OnHappeningStartEventDelegate = std::function<void(const HappeningStartEvent&)>;

    std::string type;
    // Keeps its default-constructed value when the payload has no usable "dtEnd".
    engine::DateTime dtEnd;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("type", event.type);
        member("dtEnd", event.dtEnd);
    };
};

} // namespace vorlApp::core::serverEvent
