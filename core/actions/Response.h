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

// The body text as JSON without the snapshots that read straight from the text (from_tokens: the
// rules catalogue "con", the texts "i18n", "town", "map", "wares" and "all"), which are read into
// `into` instead of being built as JSON first, with the same models and log lines. Otherwise as
// ParseResponseBody, which it falls back on for a body that is no object, has a fault, names a
// member twice or nests too deep, and when a snapshot's reading throws; DecodeResponseModels then
// reads the rest.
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
