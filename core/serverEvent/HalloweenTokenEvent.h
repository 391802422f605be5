/*
 * Carries three token counters, which its reader fills by name, to the callbacks of its delegate
 * type.
 */
#pragma once

#include <functional>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "halloweenTokenEvent": Halloween tokens were collected.
class HalloweenTokenEvent final : public AServerEvent<HalloweenTokenEvent> {
public:
    static constexpr const char* TYPE_NAME = "halloweenTokenEvent";
    using OnHalloweenTokenEventDelegate = std::function<void(const HalloweenTokenEvent&)>;

    // A counter whose key is missing stays 0, so 0 can mean "none" as well as "not sent".
    int bat = 0;
    int pumpkin = 0;
    int spider = 0;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("bat", event.bat);
        member("pumpkin", event.pumpkin);
        member("spider", event.spider);
    };
};

} // namespace vorlApp::core::serverEvent
