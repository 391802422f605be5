#pragma once

#include "core/serverEvent/IServerEvent.h"
#include "engine/codec/Json.h"
#include "models/ServerModels.h"

namespace vorlApp::core::serverEvent {

// "modelsEvent": new snapshots of up to nine models at once. It is the only way the payment model
// reaches the client. Firing offers them to the hub under the version rule (texts, rules, global
// state, user, town, map, group, wares, payment), then announces what changed; it has no `On`.
class ModelsEvent final : public IServerEvent, public models::ServerModels {
public:
    static constexpr const char* TYPE_NAME = "modelsEvent";

    void Fire() override;
};

// Members that are missing or null stay empty; each model reads its snapshot leniently.
void from_json(const engine::Json& json, ModelsEvent& event);

} // namespace vorlApp::core::serverEvent
