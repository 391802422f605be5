#pragma once

#include "core/serverEvent/IServerEvent.h"
#include "engine/codec/Json.h"

namespace vorlApp::core::serverEvent {

// "showAdEvent": the server asks the client to play one rewarded ad; the server grants any reward.
// It has no `On`.
// FIXME: the ads helper comes with the store and platform services; until then firing does nothing.
class ShowAdEvent final : public IServerEvent {
public:
    static constexpr const char* TYPE_NAME = "showAdEvent";

    engine::Json raw;

    void Fire() override {}
};

inline void from_json(const engine::Json& json, ShowAdEvent& event)
{
    event.raw = json;
}

} // namespace vorlApp::core::serverEvent
