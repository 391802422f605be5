/*
 * Walks the fixed list of server models and turns those that the carrier may hold and the JSON
 * contains into typed snapshots, each stored in its own member.
 */
#include "models/ServerModels.h"

#include "models/All.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Payment.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"

namespace vorlApp::models {

void ReadServerModels(const engine::Json& json, ServerModels& into, ModelCarrier carrier)
{
    if (!json.is_object())
        return;
    ForEachServerModel([&](const auto& model) {
        if (!model.CarriedBy(carrier))
            return;
        auto found = json.find(model.key);
        if (found == json.end() || found->is_null())
            return;
        auto snapshot = std::make_shared<typename std::decay_t<decltype(model)>::Type>();
        from_json(*found, *snapshot);
        // Stored only once from_json has returned: a throw leaves this member untouched, while
        // models read earlier in the walk stay set.
        into.*model.member = std::move(snapshot);
    });
}

} // namespace vorlApp::models
