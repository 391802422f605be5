/*
 * Carries a reward from its JSON payload to the callbacks of its delegate type, which get it by
 * const reference.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "halloweenRewardEvent": a Halloween reward was granted.
class HalloweenRewardEvent final : public AServerEvent<HalloweenRewardEvent> {
public:
    static constexpr const char* TYPE_NAME = "halloweenRewardEvent";
    using OnHalloweenRewardEventDelegate = std::function<void(const HalloweenRewardEvent&)>;

    std::string clazz;
    std::string type;
    int num = 0;

    // Hands each wire key and its field to the caller's visitor; `auto&` accepts a const or a
    // mutable event.
    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("clazz", event.clazz);
        member("type", event.type);
        member("num", event.num);
    };
};

} // namespace vorlApp::core::serverEvent
