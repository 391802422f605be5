#pragma once

#include <functional>

#include "core/serverEvent/EventMembers.h"
#include "core/serverEvent/IServerEvent.h"
#include "engine/registry/Registry.h"

namespace vorlApp::core::serverEvent {

// "showAdEvent": the server asks the client to play one rewarded ad; the server grants any reward.
// Firing hands the request to the ad player, which starts the ad when ads work here and none is
// playing, and ignores its outcome. It has no `On`.
class ShowAdEvent final : public IServerEvent {
public:
    static constexpr const char* TYPE_NAME = "showAdEvent";

    // The store layer's ad helper, which the store's Register installs.
    using AdPlayer = std::function<void()>;
    static engine::Registry<AdPlayer>& AdPlayers();

    static constexpr auto MEMBERS = [](auto&, auto&&) {};

    void Fire() override;
};

} // namespace vorlApp::core::serverEvent
