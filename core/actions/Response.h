#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/actions/Binder.h"
#include "core/serverEvent/IServerEvent.h"
#include "engine/codec/Json.h"
#include "models/ServerModels.h"

namespace vorlApp::core::actions {

// What every answer body carries besides its result: the server's models, each optional, and the
// server events to fire. Answers never carry the payment model; only the models push does.
struct ResponseModels : models::ServerModels {
    std::vector<std::shared_ptr<serverEvent::IServerEvent>> events;
};

// The body of an answer: {user, town, map, group, wares, all, i18n, con, events, result}.
template<class T>
struct Response : ResponseModels {
    T result;
};

// Reads the common members of a body into `into` and returns its "result" member. Throws for a
// body that is not a JSON object (InvalidOperationException "response is null after deserialize"
// for null), for an "events" element the binder cannot resolve, and for a body without "result".
// Models read leniently: a broken snapshot becomes one of version -1, which the hub ignores.
const engine::Json& DecodeResponseModels(const engine::Json& body, const Binder& binder, ResponseModels& into);

// The body text as JSON; throws engine::CodecError naming the fault (never quoting the text).
engine::Json ParseResponseBody(std::string_view raw);

// The body text as JSON without the large snapshots, the rules catalogue ("con") and the texts
// ("i18n"), which are read straight from the text into `into` (from_tokens) instead of being
// built as JSON first. Otherwise as ParseResponseBody, which it falls back on for a body that is
// no object, has a fault or names a member twice; DecodeResponseModels then reads the rest.
engine::Json ReadResponseBody(std::string_view raw, ResponseModels& into);

// Parses and decodes a whole body with the binder current for polymorphic members.
template<class T>
Response<T> DecodeResponse(std::string_view raw, const Binder& binder)
{
    Binder::Scope scope(binder);
    Response<T> response;
    const engine::Json body = ReadResponseBody(raw, response);
    const engine::Json& result = DecodeResponseModels(body, binder, response);
    from_json(result, response.result);
    return response;
}

} // namespace vorlApp::core::actions
