/*
 * Carries what a robbery took from an outpost, as a ware type and an amount.
 */
#pragma once

#include <functional>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "outpostRobbedEvent": an outpost of the player was robbed.
class OutpostRobbedEvent final : public AServerEvent<OutpostRobbedEvent> {
public:
    static constexpr const char* TYPE_NAME = "outpostRobbedEvent";
    using OnOutpostRobbedEventDelegate = std::function<void(const OutpostRobbedEvent&)>;

    std::string wareType;
    // Stays 0 when the payload has no usable "amount", even if a ware type was read.
    int amount = 0;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("wareType", event.wareType);
        member("amount", event.amount);
    };
};

} // namespace vorlApp::core::serverEvent
