#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/codec/CodecError.h"
#include "engine/codec/JsonTokenReader.h"
#include "engine/platform/Expected.h"

namespace engine {

// The client's JSON value: members keep the order they were read or written in, because the
// server's order carries meaning in several maps and every text the client writes keeps it.
using Json = nlohmann::ordered_json;

// Compact text (no blanks). Text that is not valid UTF-8 is written with U+FFFD in place of the
// bad bytes rather than failing.
std::string Dump(const Json& value);

// Appends `text` as a JSON string, exactly as Dump writes it (quoted, escaped, bad UTF-8 replaced),
// without making a value first: for texts the client writes by hand, such as a request's envelope.
void AppendJsonString(std::string& out, std::string_view text);

// Parses a JSON text into what nlohmann's own ordered parse makes of it: a key that appears twice
// in an object keeps its first place and its last value. Unlike that parse, the time grows with
// the text, not with the square of an object's size. The error says what kind of fault was found
// and at which byte, but never quotes the text (which may hold secrets).
// Arrays and objects nested deeper than MAX_JSON_DEPTH are refused: copying, writing and comparing
// a value recurse once per level, so a deep enough text from outside would overflow the stack.
constexpr std::size_t MAX_JSON_DEPTH = 512;
Expected<Json> ParseJson(std::string_view text);

// The value whose first token `reader` has just returned (`first`), read to its end: the same
// value ParseJson makes of that part of the text. Nothing at a fault.
std::optional<Json> ReadJsonValue(JsonTokenReader& reader, JsonTokenReader::Token first);
// The text from byte `start` up to where `reader` stands, parsed: a value the reader has read past.
std::optional<Json> ParseReadValue(const JsonTokenReader& reader, std::size_t start);

// A description of a JSON library exception that is safe to log: its kind and number, and the
// byte position of a parse error ("json parse_error.101 at byte 17"), without the message text,
// which can quote the document.
std::string DescribeJsonError(const nlohmann::json::exception& error);

namespace json_detail {
template<class J>
const J* Member(const J& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

template<class T>
struct IsVector : std::false_type {};
template<class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// The library converts numbers to any integer type by a plain cast; a number outside the target's
// range would wrap around silently (or, from a double, be undefined), so it counts as a value that
// does not convert. The same holds for a double beyond the range of a float.
template<class T, class J>
bool FitsTarget(const J& value)
{
    if constexpr (std::is_floating_point_v<T> && sizeof(T) < sizeof(double)) {
        if (value.is_number_float())
            return std::fabs(value.template get<double>()) <= static_cast<double>(std::numeric_limits<T>::max());
    }
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (value.is_number_unsigned())
            return value.template get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        if (value.is_number_integer()) {
            const auto v = value.template get<std::int64_t>();
            if constexpr (std::is_signed_v<T>)
                return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
            else
                return v >= 0 && static_cast<std::uint64_t>(v) <= std::numeric_limits<T>::max();
        }
        if (value.is_number_float()) {
            const double v = value.template get<double>();
            return v >= static_cast<double>(std::numeric_limits<T>::min())
                && v < static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
        }
    }
    return true;
}

template<class T, class J>
bool TryGet(const J& value, T& target)
{
    if constexpr (IsVector<T>::value) {
        // Element by element by these rules, where the library's own conversion would cut a
        // number out of range: a list converts when each of its elements does.
        if (!value.is_array())
            return false;
        T elements;
        elements.reserve(value.size());
        for (const auto& element : value) {
            typename T::value_type item{};
            if (!TryGet(element, item))
                return false;
            elements.push_back(std::move(item));
        }
        target = std::move(elements);
        return true;
    } else {
        if (!FitsTarget<T>(value))
            return false;
        try {
            target = value.template get<T>();
            return true;
        } catch (const nlohmann::json::exception&) {
        } catch (const CodecError&) {
        }
        return false;
    }
}
} // namespace json_detail

// The member `key` read as T, or `fallback` when the member is missing, null, or of a type that
// does not convert (a text where a number belongs). Never throws for a bad document.
template<class T, class J>
T ReadOr(const J& object, std::string_view key, T fallback)
{
    if (const J* member = json_detail::Member(object, key))
        json_detail::TryGet(*member, fallback); // assigns only on success
    return fallback;
}

template<class J>
std::string ReadOr(const J& object, std::string_view key, const char* fallback)
{
    return ReadOr<std::string>(object, key, std::string(fallback));
}

// Reads the member `key` into `target` when it is there and converts; otherwise leaves `target`
// as it is (a missing member keeps the type's default). Returns whether it was read.
template<class T, class J>
bool ReadInto(const J& object, std::string_view key, T& target)
{
    const J* member = json_detail::Member(object, key);
    return member && json_detail::TryGet(*member, target);
}

// The member `key` as T; nothing when missing, null or not convertible ("no value").
template<class T, class J>
std::optional<T> ReadOptional(const J& object, std::string_view key)
{
    T value{};
    if (ReadInto(object, key, value))
        return value;
    return std::nullopt;
}

// A map key that travels as a decimal text ("12", "-3"; blanks around it are allowed).
template<std::integral K>
std::optional<K> ParseIntegerKey(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    K value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A JSON object whose keys are integers in decimal text, read into a map. Members whose key is no
// integer or whose value does not convert are left out (and reported through `skipped`).
template<std::integral K, class V, class J>
std::map<K, V> ReadIntegerKeyMap(const J& object, std::size_t* skipped = nullptr)
{
    std::map<K, V> out;
    std::size_t bad = 0;
    if (object.is_object()) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            auto key = ParseIntegerKey<K>(it.key());
            if (!key) {
                ++bad;
                continue;
            }
            V value{};
            if (json_detail::TryGet(it.value(), value))
                out.insert_or_assign(*key, std::move(value));
            else
                ++bad;
        }
    }
    if (skipped)
        *skipped = bad;
    return out;
}

// Distinct integers give distinct texts, so the members are appended without the library's
// search through all the earlier ones.
template<std::integral K, class V>
Json WriteIntegerKeyMap(const std::map<K, V>& map)
{
    Json::object_t members;
    members.reserve(map.size());
    for (const auto& [key, value] : map)
        members.emplace_back(std::to_string(key), value);
    return Json(std::move(members));
}

} // namespace engine
