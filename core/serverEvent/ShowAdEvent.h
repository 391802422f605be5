#pragma once

#include "core/serverEvent/IServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "showAdEvent": the server asks the client to play one rewarded ad; the server grants any reward.
// Firing starts the ad when ads work here and none is playing, and ignores its outcome. It has no
// `On`.
class ShowAdEvent final : public IServerEvent {
public:
    static constexpr const char* TYPE_NAME = "showAdEvent";

    void Fire() override;
};

void from_json(const engine::Json& json, ShowAdEvent& event);

} // namespace vorlApp::core::serverEvent
