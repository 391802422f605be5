/*
 * Tells the subscribers of its class which duration item ran out and the end time sent with it,
 * both read straight from the event's own object.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "engine/platform/Time.h"

namespace vorlApp::core::serverEvent {

// "durationItemExpiredEvent": a duration item ran out.
class DurationItemExpiredEvent final : public AServerEvent<DurationItemExpiredEvent> {
public:
    static constexpr const char* TYPE_NAME = "durationItemExpiredEvent";
    using OnDurationItemExpiredEventDelegate = std::function<void(const DurationItemExpiredEvent&)>;

    // The duration item that ran out.
    std::string type;
    // Read leniently like the type, so the event can still fire with this at its default.
    engine::DateTime dtEnd;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("type", event.type);
        member("dtEnd", event.dtEnd);
    };
};

} // namespace vorlApp::core::serverEvent
