#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/codec/Iso8601.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonFromTokens.h"
#include "engine/codec/JsonReader.h"
#include "engine/codec/JsonTokenReader.h"
#include "engine/codec/OrderedMap.h"

namespace engine {

// The lenient reading of engine/codec/JsonReader.h (ReadValue, ReadMember) straight from a
// JsonTokenReader, for the models of the large answers: the same values, the same JsonIssues
// count, the same records. ReadValue on the parsed value stays the definition; where the text
// holds what the sequential reading cannot settle alone (a key repeated in one object, whose
// first place but last value counts), that object is read to its end, parsed and read by it.
//
// A record takes part with its members named once, as a visitor over (key, field) pairs,
//     constexpr auto MEMBERS = [](auto& record, auto&& member) { member("type", record.type); };
// read from the parsed value by ReadMemberList (ReadMember for each, in that order) and from the
// text by ReadMemberListFromTokens. A record read as a value (a map's entry, a member) reads from
// the text through its from_tokens(JsonTokenReader&, Token first, R& fresh), found by
// argument-dependent lookup, which is called with an object only and returns false at a fault of
// the text; a record without one is parsed and read through its from_json.

template<class T>
bool ReadValueFromTokens(JsonTokenReader& reader, JsonTokenReader::Token first, T& target);

template<class R, class Members>
void ReadMemberList(const Json& object, R& record, Members members)
{
    members(record, [&](const char* key, auto& field) { ReadMember(object, key, field); });
}

// The members by MEMBERS as an object; an optional without a value as null.
template<class R, class Members>
void WriteMemberList(Json& json, const R& record, Members members)
{
    json = Json::object();
    members(record, [&](const char* key, const auto& field) {
        if constexpr (json_reader_detail::IsOptional<std::remove_cvref_t<decltype(field)>>::value)
            json[key] = field ? Json(*field) : Json();
        else
            json[key] = field;
    });
}

enum class MembersRead : std::uint8_t {
    Read,
    // A member named twice (or a list too long to mark its members): the reader stands behind the
    // object's end, and the object is to be parsed and read as the parsed value. What was read
    // into the record is to be thrown away.
    Repeated,
    Fault,
};

namespace json_reader_tokens_detail {
using Token = JsonTokenReader::Token;

inline bool Mismatch(JsonTokenReader& reader, Token first)
{
    reader.SkipValue(first);
    return false;
}

template<std::integral T>
bool ReadInteger(JsonTokenReader& reader, Token first, T& target)
{
    using Limits = std::numeric_limits<T>;
    switch (first) {
    case Token::Unsigned:
        if (reader.Unsigned() > static_cast<std::uint64_t>(Limits::max()))
            return false;
        target = static_cast<T>(reader.Unsigned());
        return true;
    case Token::Integer:
        if (!std::in_range<T>(reader.Integer()))
            return false;
        target = static_cast<T>(reader.Integer());
        return true;
    case Token::Float: {
        const double v = reader.Float();
        if (std::trunc(v) != v || v < static_cast<double>(Limits::min()) || v >= static_cast<double>(Limits::max()) + 1.0)
            return false;
        target = static_cast<T>(v);
        return true;
    }
    default:
        return Mismatch(reader, first);
    }
}

struct SkipOtherMembers {
    bool operator()(JsonTokenReader& reader, const std::string&, Token value) const { return reader.SkipValue(value); }
};
} // namespace json_reader_tokens_detail

// Goes through the members of the object whose first token `first` is, in the order of the text:
// a member whose key stands in `keys` goes to `read(index, value)` with its place there and its
// first token (a null member is no member: not read, but marked), any other to
// `other(reader, key, value)`, the key valid until the reader moves. Each reads or skips the
// value and returns false at a fault. A member of `keys` met twice ends the walk behind the
// object's end (Repeated).
template<class Read, class Other>
MembersRead ReadNamedMembersFromTokens(JsonTokenReader& reader, JsonTokenReader::Token first,
    const std::vector<std::string_view>& keys, Read&& read, Other&& other)
{
    using Token = JsonTokenReader::Token;
    if (first != Token::BeginObject) {
        reader.SkipValue(first);
        return MembersRead::Fault;
    }
    // One bit per member marks the ones met.
    if (keys.size() > 64)
        return reader.SkipRest() ? MembersRead::Repeated : MembersRead::Fault;
    std::uint64_t seen = 0;
    std::size_t next = 0;
    for (Token token = reader.Next(); token != Token::EndObject; token = reader.Next()) {
        if (token != Token::Key)
            return MembersRead::Fault;
        const std::size_t index = engine::json_tokens_detail::FindMember(keys, reader.Text(), next);
        if (index == keys.size()) {
            const std::string name(reader.Text());
            if (!other(reader, name, reader.Next()))
                return MembersRead::Fault;
            continue;
        }
        const Token value = reader.Next();
        if (seen & (std::uint64_t(1) << index))
            return reader.SkipValue(value) && reader.SkipRest() ? MembersRead::Repeated : MembersRead::Fault;
        seen |= std::uint64_t(1) << index;
        next = index + 1;
        if (value != Token::Null && !read(index, value))
            return MembersRead::Fault;
    }
    return reader.Failed() ? MembersRead::Fault : MembersRead::Read;
}

// Reads the members of the object whose first token `first` is into `record`, by MEMBERS, in the
// order of the text. Members the list does not name go to `other(reader, key, value)`, which reads
// or skips the value and returns false at a fault. A null member is no member at all.
template<class R, class Members, class Other = json_reader_tokens_detail::SkipOtherMembers>
MembersRead ReadMemberListFromTokens(JsonTokenReader& reader, JsonTokenReader::Token first, R& record, Members members,
    Other&& other = {})
{
    static const std::vector<std::string_view> keys = [&] {
        std::vector<std::string_view> names;
        R any{};
        members(any, [&](const char* key, auto&) { names.emplace_back(key); });
        return names;
    }();
    auto read = [&](std::size_t index, JsonTokenReader::Token value) {
        std::size_t at = 0;
        members(record, [&](const char*, auto& field) {
            if (at++ == index && !ReadValueFromTokens(reader, value, field))
                JsonIssues::Add();
        });
        return !reader.Failed();
    };
    return ReadNamedMembersFromTokens(reader, first, keys, read, other);
}

// A whole record by MEMBERS into a default-constructed `record`, settling a repeated member on
// the parsed object. False at a fault of the text.
template<class R, class Members>
bool ReadRecordFromTokens(JsonTokenReader& reader, JsonTokenReader::Token first, R& record, Members members)
{
    const std::size_t start = reader.TokenStart();
    const JsonIssues issues;
    switch (ReadMemberListFromTokens(reader, first, record, members)) {
    case MembersRead::Read:
        return true;
    case MembersRead::Fault:
        return false;
    case MembersRead::Repeated:
        break;
    }
    auto parsed = ParseReadValue(reader, start);
    if (!parsed)
        return false;
    issues.Forget();
    record = R{};
    ReadMemberList(*parsed, record, members);
    return true;
}

// ReadValue(value, target) on the value whose first token `first` is, read from the text; leaves
// the reader behind the value.
template<class T>
bool ReadValueFromTokens(JsonTokenReader& reader, JsonTokenReader::Token first, T& target)
{
    using namespace json_reader_tokens_detail;
    if constexpr (std::is_same_v<T, Json>) {
        auto value = ReadJsonValue(reader, first);
        if (!value)
            return false;
        target = std::move(*value);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (first != Token::True && first != Token::False)
            return Mismatch(reader, first);
        target = first == Token::True;
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(reader, first, target);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(reader, first, raw))
            return false;
        target = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        // The library's conversion of any number: a plain cast.
        switch (first) {
        case Token::Unsigned:
            target = static_cast<T>(reader.Unsigned());
            return true;
        case Token::Integer:
            target = static_cast<T>(reader.Integer());
            return true;
        case Token::Float:
            target = static_cast<T>(reader.Float());
            return true;
        default:
            return Mismatch(reader, first);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (first != Token::String)
            return Mismatch(reader, first);
        target = reader.Text();
        return true;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (first != Token::String)
            return Mismatch(reader, first);
        auto parsed = ParseIso8601(reader.Text());
        if (!parsed)
            return false;
        target = *parsed;
        return true;
    } else if constexpr (json_reader_detail::IsOptional<T>::value) {
        if (first == Token::Null) {
            target.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!ReadValueFromTokens(reader, first, inner))
            return false;
        target = std::move(inner);
        return true;
    } else if constexpr (json_reader_detail::IsVector<T>::value) {
        if (first != Token::BeginArray)
            return Mismatch(reader, first);
        T out;
        for (Token token = reader.Next(); token != Token::EndArray; token = reader.Next()) {
            if (token == Token::Error)
                return false;
            typename T::value_type item{};
            if (ReadValueFromTokens(reader, token, item))
                out.push_back(std::move(item));
            else
                JsonIssues::Add();
        }
        target = std::move(out);
        return true;
    } else if constexpr (json_reader_detail::IsOrderedMap<T>::value) {
        using Key = typename json_reader_detail::IsOrderedMap<T>::Key;
        if (first != Token::BeginObject)
            return Mismatch(reader, first);
        const std::size_t start = reader.TokenStart();
        const JsonIssues issues;
        json_tokens_detail::LeftOutKeys leftOut;
        T out;
        for (Token token = reader.Next(); token != Token::EndObject; token = reader.Next()) {
            if (token != Token::Key)
                return false;
            // The key's text stays where it is in the input unless it had escapes.
            std::string_view text = reader.Text();
            std::string unescaped;
            if (!reader.TextIsInput()) {
                unescaped = text;
                text = unescaped;
            }
            typename json_reader_detail::IsOrderedMap<T>::Value item{};
            const bool read = ReadValueFromTokens(reader, reader.Next(), item);
            auto key = ordered_map_detail::KeyFromText<Key>(text);
            // A text met twice, or two texts of one integer ("1", "01"), is settled on the parsed
            // object, whose first place and last value count.
            if ((key && out.Contains(*key)) || (!leftOut.Empty() && leftOut.Contains(text))) {
                if (!reader.SkipRest())
                    return false;
                auto parsed = ParseReadValue(reader, start);
                if (!parsed)
                    return false;
                issues.Forget();
                return ReadValue(*parsed, target);
            }
            if (!read || !key) {
                JsonIssues::Add();
                leftOut.Add(text);
                continue;
            }
            out.InsertNew(std::move(*key), std::move(item));
        }
        target = std::move(out);
        return true;
    } else {
        static_assert(std::is_class_v<T>, "no JSON reading rule for this type");
        if (first != Token::BeginObject)
            return Mismatch(reader, first);
        T out{};
        if constexpr (json_tokens_detail::HasFromTokens<T>) {
            if (!from_tokens(reader, first, out))
                return false;
        } else {
            auto value = ReadJsonValue(reader, first);
            if (!value)
                return false;
            value->get_to(out);
        }
        target = std::move(out);
        return true;
    }
}

} // namespace engine
