#pragma once

#include <memory>

#include "core/serverEvent/IServerEvent.h"
#include "engine/codec/Json.h"
#include "models/Models.h"

namespace vorlApp::core::serverEvent {

// "modelsEvent": new snapshots of up to nine models at once. It is the only way the payment model
// reaches the client. Firing offers them to the hub under the version rule (texts, rules, global
// state, user, town, map, group, wares, payment), then announces what changed; it has no `On`.
class ModelsEvent final : public IServerEvent {
public:
    static constexpr const char* TYPE_NAME = "modelsEvent";

    std::shared_ptr<models::Localization> i18n;
    std::shared_ptr<models::Constants> con;
    std::shared_ptr<models::All> all;
    std::shared_ptr<models::User> user;
    std::shared_ptr<models::Town> town;
    std::shared_ptr<models::Map> map;
    std::shared_ptr<models::Group> group;
    std::shared_ptr<models::Wares> wares;
    std::shared_ptr<models::Payment> payment;

    void Fire() override;
};

// Members that are missing or null stay empty; each model reads its snapshot leniently.
void from_json(const engine::Json& json, ModelsEvent& event);

} // namespace vorlApp::core::serverEvent
