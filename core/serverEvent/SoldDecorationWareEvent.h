#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/serverEvent/AServerEvent.h"
#include "engine/codec/Json.h"
#include "models/profiles/IUserProfile.h"

namespace vorlApp::core::serverEvent {

// "soldDecorationWareEvent": a decoration ware of the player was sold.
class SoldDecorationWareEvent final : public AServerEvent<SoldDecorationWareEvent> {
public:
    static constexpr const char* TYPE_NAME = "soldDecorationWareEvent";
    using OnSoldDecorationWareEventDelegate = std::function<void(const SoldDecorationWareEvent&)>;

    // None when the push named nobody.
    std::shared_ptr<const models::profiles::IUserProfile> buyer;
    std::string wareType;

    static constexpr auto MEMBERS = [](auto& event, auto&& member) {
        member("buyer", event.buyer);
        member("wareType", event.wareType);
    };
};

} // namespace vorlApp::core::serverEvent
