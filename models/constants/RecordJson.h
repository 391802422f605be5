#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/codec/CodecError.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonFromTokens.h"

namespace vorlApp::models::constants {

// The catalogue's records decode leniently member by member: a member that is missing, null or
// of the wrong kind keeps its default. A value that is no object at all does not convert, so the
// map or list that holds it leaves that entry out.
//
// Each record names its members once, as a visitor over (key, field) pairs, so that reading and
// writing cannot drift apart:
//     constexpr auto MEMBERS = [](auto& record, auto&& member) { member("type", record.type); };

namespace record_detail {
template<class T>
struct IsOptional : std::false_type {};
template<class T>
struct IsOptional<std::optional<T>> : std::true_type {};
} // namespace record_detail

inline void RequireObject(const engine::Json& json, std::string_view record)
{
    if (!json.is_object())
        throw engine::CodecError(fmt::format("a {} must be a JSON object", record));
}

template<class R, class Members>
void ReadMembers(const engine::Json& json, R& record, std::string_view name, Members members)
{
    RequireObject(json, name);
    members(record, [&](const char* key, auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (record_detail::IsOptional<F>::value)
            field = engine::ReadOptional<typename F::value_type>(json, key);
        else
            engine::ReadInto(json, key, field);
    });
}

// Optional members without a value are written as null.
template<class R, class Members>
void WriteMembers(engine::Json& json, const R& record, Members members)
{
    json = engine::Json::object();
    members(record, [&](const char* key, const auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if constexpr (record_detail::IsOptional<F>::value)
            json[key] = field ? engine::Json(*field) : engine::Json();
        else
            json[key] = field;
    });
}

// ReadMembers straight from the text (see engine/codec/JsonFromTokens.h): false where ReadMembers
// would throw (a value that is no object). A member named twice is settled by ReadMembers on the
// parsed record, which takes the last value.
template<class R, class Members>
bool ReadMembersFromTokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, R& record,
    std::string_view name, Members members)
{
    using Token = engine::JsonTokenReader::Token;
    if (first != Token::BeginObject) {
        reader.SkipValue(first);
        return false;
    }
    static const std::vector<std::string_view> keys = [&] {
        std::vector<std::string_view> names;
        R any{};
        members(any, [&](const char* key, auto&) { names.emplace_back(key); });
        return names;
    }();
    const std::size_t start = reader.TokenStart();
    auto settleOnParsed = [&] {
        if (!reader.SkipRest())
            return false;
        auto parsed = engine::ParseReadValue(reader, start);
        if (!parsed)
            return false;
        record = R{};
        ReadMembers(*parsed, record, name, members);
        return true;
    };
    if (keys.size() > 64)
        return settleOnParsed();
    // Optional members that are missing read as none.
    members(record, [](const char*, auto& field) {
        if constexpr (record_detail::IsOptional<std::remove_cvref_t<decltype(field)>>::value)
            field.reset();
    });
    std::uint64_t seen = 0;
    std::size_t next = 0;
    for (Token token = reader.Next(); token != Token::EndObject; token = reader.Next()) {
        if (token != Token::Key)
            return false;
        const std::string_view key = reader.Text();
        const std::size_t index = engine::json_tokens_detail::FindMember(keys, key, next);
        const Token value = reader.Next();
        if (index == keys.size()) {
            reader.SkipValue(value);
            continue;
        }
        if (seen & (std::uint64_t(1) << index))
            return reader.SkipValue(value) && settleOnParsed();
        seen |= std::uint64_t(1) << index;
        next = index + 1;
        std::size_t at = 0;
        members(record, [&](const char*, auto& field) {
            if (at++ != index)
                return;
            using F = std::remove_cvref_t<decltype(field)>;
            if constexpr (record_detail::IsOptional<F>::value) {
                typename F::value_type read{};
                if (value != Token::Null && engine::TryGetFromTokens(reader, value, read))
                    field = std::move(read);
                else
                    field.reset();
            } else if (value != Token::Null) {
                engine::TryGetFromTokens(reader, value, field);
            }
        });
    }
    return !reader.Failed();
}

// The elements of a JSON array that convert, in order; returns how many did not (a value that is
// no array counts as one and leaves `target` empty).
template<class T>
std::size_t ReadList(const engine::Json& array, std::vector<T>& target)
{
    target.clear();
    if (!array.is_array())
        return 1;
    std::size_t skipped = 0;
    for (const auto& element : array) {
        T value{};
        if (engine::json_detail::TryGet(element, value))
            target.push_back(std::move(value));
        else
            ++skipped;
    }
    return skipped;
}

// ReadList straight from the text.
template<class T>
std::size_t ReadListFromTokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, std::vector<T>& target)
{
    using Token = engine::JsonTokenReader::Token;
    target.clear();
    if (first != Token::BeginArray) {
        reader.SkipValue(first);
        return 1;
    }
    std::size_t skipped = 0;
    for (Token token = reader.Next(); token != Token::EndArray && token != Token::Error; token = reader.Next()) {
        T value{};
        if (engine::TryGetFromTokens(reader, token, value))
            target.push_back(std::move(value));
        else
            ++skipped;
    }
    return skipped;
}

} // namespace vorlApp::models::constants
