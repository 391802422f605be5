/*
 * Carries the ware type and end time of a robbery still under way; OutpostRobbedEvent carries an
 * amount instead.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "engine/platform/Time.h"

namespace vorlApp::core::serverEvent {

// "outpostRobberyEvent": a robbery of an outpost started.
class OutpostRobberyEvent final : public AServerEvent<OutpostRobberyEvent> {
public:
    static constexpr const char* TYPE_NAME = "outpostRobberyEvent";
    using OnOutpostRobberyEventDelegate = std::function<void(const OutpostRobberyEvent&)>;

    std::string wareType;
    // An absolute time rather than a duration, so time left has to be worked out against a clock.
    engine::DateTime dtEnd;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("wareType", event.wareType);
        member("dtEnd", event.dtEnd);
    };
};

} // namespace vorlApp::core::serverEvent
