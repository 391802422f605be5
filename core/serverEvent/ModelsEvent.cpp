#include "core/serverEvent/ModelsEvent.h"

#include "models/All.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Payment.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"

namespace vorlApp::core::serverEvent {
namespace {

template<class T>
void ReadModel(const engine::Json& json, const char* key, std::shared_ptr<T>& into)
{
    auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return;
    auto model = std::make_shared<T>();
    from_json(*it, *model);
    into = std::move(model);
}

} // namespace

void ModelsEvent::Fire()
{
    models::Models::Apply(
        {
            .i18n = i18n,
            .con = con,
            .all = all,
            .user = user,
            .town = town,
            .map = map,
            .group = group,
            .wares = wares,
            .payment = payment,
        },
        models::Models::ApplyOrder::Push);
}

void from_json(const engine::Json& json, ModelsEvent& event)
{
    if (!json.is_object())
        return;
    ReadModel(json, "i18n", event.i18n);
    ReadModel(json, "con", event.con);
    ReadModel(json, "all", event.all);
    ReadModel(json, "user", event.user);
    ReadModel(json, "town", event.town);
    ReadModel(json, "map", event.map);
    ReadModel(json, "group", event.group);
    ReadModel(json, "wares", event.wares);
    ReadModel(json, "payment", event.payment);
}

} // namespace vorlApp::core::serverEvent
