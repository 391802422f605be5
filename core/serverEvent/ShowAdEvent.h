#pragma once

#include <functional>

#include "core/serverEvent/EventMembers.h"
#include "core/serverEvent/IServerEvent.h"

namespace vorlApp::core::serverEvent {

// "showAdEvent": the server asks the client to play one rewarded ad; the server grants any reward.
// Firing hands the request to the ad player, which starts the ad when ads work here and none is
// playing, and ignores its outcome. It has no `On`.
class ShowAdEvent final : public IServerEvent {
public:
    static constexpr const char* TYPE_NAME = "showAdEvent";

    // The store layer's ad helper, which the executable installs at start.
    using AdPlayer = std::function<void()>;
    // Installs the player and returns the previous one.
    static AdPlayer SetAdPlayer(AdPlayer player);

    static constexpr auto MEMBERS = [](auto&, auto&&) {};

    void Fire() override;
};

} // namespace vorlApp::core::serverEvent
