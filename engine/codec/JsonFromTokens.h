#pragma once

#include <concepts>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/codec/JsonTokenReader.h"
#include "engine/codec/OrderedMap.h"

namespace engine {

// Reading the client's types straight from a JsonTokenReader, without building the value first,
// for the large answers. Each function here gives exactly what its counterpart on the parsed
// value gives, which stays the definition:
//     TryGetFromTokens      json_detail::TryGet(value, target)
//     GetFromTokens         the same into a default-constructed T (a record through its from_json)
//     ReadOrderedMapFromTokens  ReadOrderedMap(value, target)
// Each is called with the value's first token just read and leaves the reader behind the value's
// end. Where the text holds something the sequential reading cannot settle alone (a key repeated
// in one object, whose first place but last value counts), the value is read to its end, parsed
// and handed to the counterpart. A fault in the text stops the reader (reader.Failed()); what was
// read is then to be thrown away, as the parse would have failed.
//
// A record type takes part by a function found by argument-dependent lookup,
//     bool from_tokens(JsonTokenReader& reader, JsonTokenReader::Token first, R& fresh),
// which reads into a default-constructed record and returns false where from_json would throw;
// types without one are parsed and converted as before.

namespace json_tokens_detail {
template<class T>
struct IsOrderedMap : std::false_type {};
template<class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {};

template<class T>
concept HasFromTokens = requires(JsonTokenReader& reader, JsonTokenReader::Token first, T& value) {
    { from_tokens(reader, first, value) } -> std::same_as<bool>;
};

using Token = JsonTokenReader::Token;

// The library converts a truth value to any arithmetic type but its own three number types.
template<class T>
constexpr bool TAKES_TRUTH_VALUES = !std::is_same_v<T, Json::number_integer_t> && !std::is_same_v<T, Json::number_unsigned_t>
    && !std::is_same_v<T, Json::number_float_t>;

// The keys of one object that were left out (no integer, or a value that does not convert), so
// that a repeat of one of them is noticed. Rare; kept as texts.
class LeftOutKeys {
public:
    bool Contains(std::string_view key) const
    {
        for (const std::string& seen : _keys)
            if (seen == key)
                return true;
        return false;
    }
    void Add(std::string_view key) { _keys.emplace_back(key); }
    bool Empty() const { return _keys.empty(); }

private:
    std::vector<std::string> _keys;
};

// The place of `key` in a record's list of member names, or keys.size(); members mostly come in
// the list's order, so the place after the last member is tried first.
inline std::size_t FindMember(const std::vector<std::string_view>& keys, std::string_view key, std::size_t guess)
{
    if (guess < keys.size() && keys[guess] == key)
        return guess;
    std::size_t index = 0;
    while (index < keys.size() && keys[index] != key)
        ++index;
    return index;
}
} // namespace json_tokens_detail

template<class T>
bool GetFromTokens(JsonTokenReader& reader, JsonTokenReader::Token first, T& out);

template<class K, class V>
std::size_t ReadOrderedMapFromTokens(JsonTokenReader& reader, JsonTokenReader::Token first, OrderedMap<K, V>& target);

template<class T>
bool TryGetFromTokens(JsonTokenReader& reader, JsonTokenReader::Token first, T& target)
{
    using namespace json_tokens_detail;
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        // json_detail::FitsTarget, then the library's conversion: a plain cast of the value read.
        using Limits = std::numeric_limits<T>;
        switch (first) {
        case Token::Unsigned:
            if constexpr (std::is_integral_v<T>) {
                if (reader.Unsigned() > static_cast<std::uint64_t>(Limits::max()))
                    return false;
            }
            target = static_cast<T>(reader.Unsigned());
            return true;
        case Token::Integer:
            if constexpr (std::is_integral_v<T>) {
                if (!std::in_range<T>(reader.Integer()))
                    return false;
            }
            target = static_cast<T>(reader.Integer());
            return true;
        case Token::Float: {
            const double v = reader.Float();
            if constexpr (std::is_integral_v<T>) {
                if (!(v >= static_cast<double>(Limits::min()) && v < static_cast<double>(Limits::max()) + 1.0))
                    return false;
            } else if constexpr (sizeof(T) < sizeof(double)) {
                if (!(std::fabs(v) <= static_cast<double>(Limits::max())))
                    return false;
            }
            target = static_cast<T>(v);
            return true;
        }
        case Token::True:
        case Token::False:
            if constexpr (!TAKES_TRUTH_VALUES<T>)
                return false;
            target = static_cast<T>(first == Token::True);
            return true;
        default:
            reader.SkipValue(first);
            return false;
        }
    } else {
        T value{};
        if (!GetFromTokens(reader, first, value))
            return false;
        target = std::move(value);
        return true;
    }
}

template<class T>
bool GetFromTokens(JsonTokenReader& reader, JsonTokenReader::Token first, T& out)
{
    using namespace json_tokens_detail;
    if constexpr (std::is_same_v<T, Json>) {
        auto value = ReadJsonValue(reader, first);
        if (value)
            out = std::move(*value);
        return value.has_value();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (first != Token::String) {
            reader.SkipValue(first);
            return false;
        }
        out = reader.Text();
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (first != Token::True && first != Token::False) {
            reader.SkipValue(first);
            return false;
        }
        out = first == Token::True;
        return true;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return TryGetFromTokens(reader, first, out);
    } else if constexpr (HasFromTokens<T>) {
        return from_tokens(reader, first, out);
    } else if constexpr (json_detail::IsVector<T>::value) {
        // As json_detail::TryGet: an array whose every element converts, or nothing.
        if (first != Token::BeginArray) {
            reader.SkipValue(first);
            return false;
        }
        T elements;
        for (Token token = reader.Next(); token != Token::EndArray; token = reader.Next()) {
            if (token == Token::Error)
                return false;
            typename T::value_type element{};
            if (!TryGetFromTokens(reader, token, element)) {
                reader.SkipRest();
                return false;
            }
            elements.push_back(std::move(element));
        }
        out = std::move(elements);
        return true;
    } else if constexpr (IsOrderedMap<T>::value) {
        // engine::from_json of a map: an object, read leniently; anything else does not convert.
        if (first != Token::BeginObject) {
            reader.SkipValue(first);
            return false;
        }
        ReadOrderedMapFromTokens(reader, first, out);
        return !reader.Failed();
    } else {
        auto value = ReadJsonValue(reader, first);
        return value && json_detail::TryGet(*value, out);
    }
}

template<class K, class V>
std::size_t ReadOrderedMapFromTokens(JsonTokenReader& reader, JsonTokenReader::Token first, OrderedMap<K, V>& target)
{
    using namespace json_tokens_detail;
    target = {};
    if (first != Token::BeginObject) {
        reader.SkipValue(first);
        return 1;
    }
    const std::size_t start = reader.TokenStart();
    LeftOutKeys leftOut;
    std::size_t skipped = 0;
    for (Token token = reader.Next(); token != Token::EndObject; token = reader.Next()) {
        if (token != Token::Key)
            return skipped;
        // The key's text stays where it is in the input unless it had escapes.
        std::string_view text = reader.Text();
        std::string unescaped;
        if (!reader.TextIsInput()) {
            unescaped = text;
            text = unescaped;
        }
        auto key = ordered_map_detail::KeyFromText<K>(text);
        V value{};
        const bool read = TryGetFromTokens(reader, reader.Next(), value);
        // A key met twice in one object (or two texts of one integer) is settled on the parsed
        // object, which keeps the first place and the last value of a repeated key.
        bool repeated = !leftOut.Empty() && leftOut.Contains(text);
        if (key && read && !repeated) {
            repeated = !target.InsertNew(std::move(*key), std::move(value));
        } else if (!repeated) {
            ++skipped;
            repeated = key && target.Contains(*key);
            leftOut.Add(text);
        }
        if (repeated) {
            if (!reader.SkipRest())
                return skipped;
            auto parsed = ParseReadValue(reader, start);
            return parsed ? ReadOrderedMap(*parsed, target) : skipped;
        }
    }
    return skipped;
}

} // namespace engine
