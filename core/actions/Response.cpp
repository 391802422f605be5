#include "core/actions/Response.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/ServerModels.h"

namespace vorlApp::core::actions {
engine::Json ParseResponseBody(std::string_view raw)
{
    auto parsed = engine::ParseJson(raw);
    if (!parsed)
        throw engine::CodecError(parsed.Error());
    return std::move(*parsed);
}

engine::Json ReadResponseBody(std::string_view raw, ResponseModels& into)
{
    using Token = engine::JsonTokenReader::Token;
    engine::JsonTokenReader reader(raw);
    if (reader.Next() != Token::BeginObject)
        return ParseResponseBody(raw);
    std::vector<std::string> keys;
    // NOTE: the object's own vector copies its members whole when it grows (their keys are const);
    // they wait here and are moved into it once.
    std::vector<std::pair<std::string, engine::Json>> members;
    std::shared_ptr<models::Localization> i18n;
    std::shared_ptr<models::Constants> con;
    for (Token token = reader.Next(); token != Token::EndObject; token = reader.Next()) {
        if (token != Token::Key)
            return ParseResponseBody(raw);
        std::string key(reader.Text());
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            return ParseResponseBody(raw); // its last value counts, in the first place
        keys.push_back(key);
        const Token value = reader.Next();
        auto stream = [&](auto& model) {
            using Model = typename std::remove_reference_t<decltype(model)>::element_type;
            if (value == Token::Null)
                return true; // as a missing snapshot
            model = std::make_shared<Model>();
            return from_tokens(reader, value, *model);
        };
        bool read = true;
        if (key == "i18n") {
            read = stream(i18n);
        } else if (key == "con") {
            read = stream(con);
        } else if (auto parsed = engine::ReadJsonValue(reader, value)) {
            members.emplace_back(std::move(key), std::move(*parsed));
        } else {
            read = false;
        }
        if (!read)
            return ParseResponseBody(raw); // which names the fault
    }
    if (reader.Next() != Token::End)
        return ParseResponseBody(raw);
    into.i18n = std::move(i18n);
    into.con = std::move(con);
    engine::Json::object_t object;
    object.reserve(members.size());
    for (auto& [key, value] : members)
        object.emplace_back(std::move(key), std::move(value));
    return engine::Json(std::move(object));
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
