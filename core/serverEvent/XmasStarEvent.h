#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "xmasStarsEvent": Christmas stars were collected.
// NOTE: the wire name has an "s" that the class name lacks; "xmasStarEvent" names nothing.
class XmasStarEvent final : public AServerEvent<XmasStarEvent> {
public:
    static constexpr const char* TYPE_NAME = "xmasStarsEvent";
    using OnXmasStarEventDelegate = std::function<void(const XmasStarEvent&)>;

    int stars = 0;
    int needed = 0;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("stars", event.stars);
        member("needed", event.needed);
    };
};

} // namespace vorlApp::core::serverEvent
