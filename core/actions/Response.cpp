#include "core/actions/Response.h"

#include "base/Errors.h"
#include "models/ServerModels.h"

namespace vorlApp::core::actions {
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
    models::ReadServerModels(body, into, models::ModelCarrier::Answer);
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
