#include "core/actions/Response.h"

#include "base/Errors.h"
#include "models/All.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"

namespace vorlApp::core::actions {
namespace {

template<class T>
void ReadModel(const engine::Json& body, const char* key, std::shared_ptr<T>& into)
{
    auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return;
    auto model = std::make_shared<T>();
    from_json(*it, *model);
    into = std::move(model);
}

} // namespace

models::Models::Offer ResponseModels::Offer() const
{
    return {
        .i18n = i18n,
        .con = con,
        .all = all,
        .user = user,
        .town = town,
        .map = map,
        .group = group,
        .wares = wares,
    };
}

engine::Json ParseResponseBody(std::string_view raw)
{
    auto parsed = engine::ParseJson(raw);
    if (!parsed)
        throw engine::CodecError(parsed.Error());
    return std::move(*parsed);
}

const engine::Json& DecodeResponseModels(const engine::Json& body, const Binder& binder, ResponseModels& into)
{
    if (body.is_null())
        throw InvalidOperationException("response is null after deserialize");
    if (!body.is_object())
        throw engine::CodecError(std::string("the answer is a JSON ") + body.type_name() + ", not an object");
    ReadModel(body, "user", into.user);
    ReadModel(body, "town", into.town);
    ReadModel(body, "map", into.map);
    ReadModel(body, "group", into.group);
    ReadModel(body, "wares", into.wares);
    ReadModel(body, "all", into.all);
    ReadModel(body, "i18n", into.i18n);
    ReadModel(body, "con", into.con);
    if (auto events = body.find("events"); events != body.end() && !events->is_null()) {
        for (auto& event : binder.DecodeArray<serverEvent::IServerEvent>(*events))
            if (event)
                into.events.push_back(std::move(event));
    }
    auto result = body.find("result");
    if (result == body.end() || result->is_null())
        throw engine::CodecError("the answer has no \"result\"");
    return *result;
}

} // namespace vorlApp::core::actions
