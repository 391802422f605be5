#include "core/actions/Response.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "engine/codec/JsonFromTokens.h"
#include "engine/platform/Log.h"
#include "models/All.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Map.h"
#include "models/Payment.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"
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

namespace {

using Said = std::vector<std::vector<engine::LogHold::Line>>;

// The body read with the snapshots that have a reader straight from the text taken out into
// `into`; nothing where the parse is to settle it: a body that is no object, has a fault, names
// a member twice (its last value counts, in the first place) or nests deeper than the parse
// allows, and a snapshot whose reading throws, since the parse reads and fails in its own order.
// What each snapshot's reading said goes to `said`, by the snapshot's place in the list of models:
// to be said in that order, as the parsed body's reading says it, and not at all where the parse
// settles it.
std::optional<engine::Json> StreamResponseBody(std::string_view raw, ResponseModels& into, Said& said)
{
    using Token = engine::JsonTokenReader::Token;
    engine::JsonTokenReader reader(raw);
    if (reader.Next() != Token::BeginObject)
        return std::nullopt;
    std::vector<std::string> keys;
    // NOTE: the object's own vector copies its members whole when it grows (their keys are const);
    // they wait here and are moved into it once.
    std::vector<std::pair<std::string, engine::Json>> members;
    models::ServerModels streamed;
    engine::LogHold hold;
    for (Token token = reader.Next(); token != Token::EndObject; token = reader.Next()) {
        if (token != Token::Key)
            return std::nullopt;
        std::string key(reader.Text());
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            return std::nullopt;
        keys.push_back(key);
        const Token value = reader.Next();
        bool matched = false;
        bool read = true;
        std::size_t place = 0;
        models::ForEachServerModel([&](const auto& model) {
            using Model = typename std::decay_t<decltype(model)>::Type;
            const std::size_t at = place++;
            if constexpr (engine::json_tokens_detail::HasFromTokens<Model>) {
                if (matched || !model.CarriedBy(models::ModelCarrier::Answer) || key != model.key)
                    return;
                matched = true;
                if (value == Token::Null)
                    return; // as a missing snapshot
                auto snapshot = std::make_shared<Model>();
                read = from_tokens(reader, value, *snapshot);
                streamed.*model.member = std::move(snapshot);
                if (said.size() <= at)
                    said.resize(at + 1);
                said[at] = hold.Take();
            }
        });
        if (matched) {
            if (!read)
                return std::nullopt;
        } else if (auto parsed = engine::ReadJsonValue(reader, value)) {
            members.emplace_back(std::move(key), std::move(*parsed));
        } else {
            return std::nullopt;
        }
    }
    if (reader.Next() != Token::End || reader.MaxDepth() > engine::MAX_JSON_DEPTH)
        return std::nullopt;
    models::ForEachServerModel([&](const auto& model) {
        if (streamed.*model.member)
            into.*model.member = std::move(streamed.*model.member);
    });
    engine::Json::object_t object;
    object.reserve(members.size());
    for (auto& [key, value] : members)
        object.emplace_back(std::move(key), std::move(value));
    return engine::Json(std::move(object));
}

} // namespace

engine::Json ReadResponseBody(std::string_view raw, ResponseModels& into)
{
    std::optional<engine::Json> body;
    Said said;
    try {
        body = StreamResponseBody(raw, into, said);
    } catch (const std::exception&) {
        body.reset();
    }
    if (!body)
        return ParseResponseBody(raw);
    for (const auto& lines : said)
        engine::LogHold::Write(lines);
    return std::move(*body);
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
