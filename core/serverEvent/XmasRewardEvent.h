/*
 * Carries a reward like HalloweenRewardEvent does, with one more string, `eventType`, in front.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "xmasRewardEvent": a Christmas reward was granted.
class XmasRewardEvent final : public AServerEvent<XmasRewardEvent> {
public:
    static constexpr const char* TYPE_NAME = "xmasRewardEvent";
    using OnXmasRewardEventDelegate = std::function<void(const XmasRewardEvent&)>;

    std::string eventType;
    std::string clazz;
    std::string type;
    int num = 0;

    // A new field needs a line here and one in the from_json of ServerEventJson.cpp, which lists
    // the keys separately.
    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("eventType", event.eventType);
        member("clazz", event.clazz);
        member("type", event.type);
        member("num", event.num);
    };
};

} // namespace vorlApp::core::serverEvent
