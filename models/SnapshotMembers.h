#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/codec/Json.h"
#include "engine/codec/JsonReader.h"
#include "engine/codec/JsonReaderFromTokens.h"
#include "engine/platform/Log.h"
#include "models/SnapshotJson.h"

namespace vorlApp::models {

// A snapshot whose members are named once (a MEMBERS visitor, see
// engine/codec/JsonReaderFromTokens.h) and read by ReadMember: its "version" (ReadSnapshotVersion),
// then the members, then one warning for the values that did not read. Read from the parsed value
// or straight from the text, with the same model and the same log lines.

template<class M, class Members>
void ReadSnapshotMembers(const engine::Json& json, M& model, std::string_view name, Members members)
{
    model.version = ReadSnapshotVersion(json, name);
    if (!json.is_object())
        return;
    const engine::JsonIssues issues;
    engine::ReadMemberList(json, model, members);
    if (issues.Count() > 0)
        engine::Log::Warning(fmt::format("{}: {} values that do not read were left out", name, issues.Count()));
}

// The same into a fresh model from the value whose first token `first` is; false at a fault of
// the text. A value that is no object, and an object that names a member twice, are parsed and
// read as above.
template<class M, class Members>
bool ReadSnapshotMembersFromTokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, M& model,
    std::string_view name, Members members)
{
    using Token = engine::JsonTokenReader::Token;
    const std::size_t start = reader.TokenStart();
    auto readParsed = [&](std::optional<engine::Json> parsed) {
        if (!parsed)
            return false;
        model = M();
        ReadSnapshotMembers(*parsed, model, name, members);
        return true;
    };
    if (first != Token::BeginObject)
        return readParsed(engine::ReadJsonValue(reader, first));
    const engine::JsonIssues issues;
    // The parsed object's "version" is the last one the text names.
    engine::Json version = engine::Json::object();
    auto other = [&](engine::JsonTokenReader& in, const std::string& key, Token value) {
        if (key != "version")
            return in.SkipValue(value);
        auto parsed = engine::ReadJsonValue(in, value);
        if (!parsed)
            return false;
        version["version"] = std::move(*parsed);
        return true;
    };
    switch (engine::ReadMemberListFromTokens(reader, first, model, members, other)) {
    case engine::MembersRead::Read:
        break;
    case engine::MembersRead::Fault:
        return false;
    case engine::MembersRead::Repeated:
        issues.Forget();
        return readParsed(engine::ParseReadValue(reader, start));
    }
    model.version = ReadSnapshotVersion(version, name);
    if (issues.Count() > 0)
        engine::Log::Warning(fmt::format("{}: {} values that do not read were left out", name, issues.Count()));
    return true;
}

} // namespace vorlApp::models
