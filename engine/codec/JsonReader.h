#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/codec/Iso8601.h"
#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"

namespace engine {

// Counts, per thread, the values that lenient reading left out because they were there but did
// not read: a wrong type, a number out of range or with a fraction where an integer belongs, a map
// key that is no integer. A decoder takes one on entry and reports Count() once at its end, so
// nested records need no counter of their own.
class JsonIssues {
public:
    JsonIssues() : _start(Total()) {}
    std::size_t Count() const { return Total() - _start; }
    static void Add() { ++Total(); }
    // Takes back what was counted since this one was made: a reader that starts over on the
    // parsed value counts its issues again.
    void Forget() const { Total() = _start; }

private:
    static std::size_t& Total()
    {
        thread_local std::size_t total = 0;
        return total;
    }

    std::size_t _start;
};

namespace json_reader_detail {
template<class T>
struct IsOptional : std::false_type {};
template<class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template<class T>
struct IsVector : std::false_type {};
template<class T>
struct IsVector<std::vector<T>> : std::true_type {};

template<class T>
struct IsOrderedMap : std::false_type {};
template<class K, class V>
struct IsOrderedMap<OrderedMap<K, V>> : std::true_type {
    using Key = K;
    using Value = V;
};

template<std::integral T>
bool ReadInteger(const Json& value, T& target)
{
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            return false;
        target = static_cast<T>(v);
        return true;
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                return false;
        } else {
            if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max())
                return false;
        }
        target = static_cast<T>(v);
        return true;
    }
    if (value.is_number_float()) {
        // 12.0 is the integer 12; 12.5 is no integer at all.
        double v = value.get<double>();
        if (std::trunc(v) != v || v < static_cast<double>(std::numeric_limits<T>::min())
            || v >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
            return false;
        target = static_cast<T>(v);
        return true;
    }
    return false;
}
} // namespace json_reader_detail

// Reads one JSON value into `target` by the rules of the client's models; returns false and leaves
// `target` as it was when the value does not read. Truth values, numbers, texts and ISO 8601 texts
// (DateTime) read only from their own JSON kind; an enumeration reads from its integer; optional
// values take null as "no value"; lists and maps keep the entries that read (every other one is
// counted with JsonIssues) and replace `target` whole; maps with integer keys carry them as decimal
// texts; records read through their own from_json, from objects only, and their decoding errors
// (an unknown "$type") pass through; engine::Json takes any value as it stands.
template<class T>
bool ReadValue(const Json& value, T& target)
{
    using namespace json_reader_detail;
    if constexpr (std::is_same_v<T, Json>) {
        target = value;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            return false;
        target = value.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(value, target);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(value, raw))
            return false;
        target = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number())
            return false;
        target = value.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            return false;
        target = value.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!value.is_string())
            return false;
        auto parsed = ParseIso8601(value.get_ref<const std::string&>());
        if (!parsed)
            return false;
        target = *parsed;
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            target.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!ReadValue(value, inner))
            return false;
        target = std::move(inner);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array())
            return false;
        T out;
        out.reserve(value.size());
        for (const Json& element : value) {
            typename T::value_type item{};
            if (ReadValue(element, item))
                out.push_back(std::move(item));
            else
                JsonIssues::Add();
        }
        target = std::move(out);
        return true;
    } else if constexpr (IsOrderedMap<T>::value) {
        using Key = typename IsOrderedMap<T>::Key;
        if (!value.is_object())
            return false;
        T out;
        for (auto it = value.begin(); it != value.end(); ++it) {
            typename IsOrderedMap<T>::Value item{};
            if (!ReadValue(it.value(), item)) {
                JsonIssues::Add();
                continue;
            }
            if constexpr (std::is_same_v<Key, std::string>) {
                out.InsertOrAssign(it.key(), std::move(item));
            } else {
                static_assert(std::is_integral_v<Key>, "map keys are texts or integers");
                auto key = ParseIntegerKey<Key>(it.key());
                if (!key) {
                    JsonIssues::Add();
                    continue;
                }
                out.InsertOrAssign(*key, std::move(item)); // "1" and "01" are one key; the later value wins
            }
        }
        target = std::move(out);
        return true;
    } else {
        static_assert(std::is_class_v<T>, "no JSON reading rule for this type");
        if (!value.is_object())
            return false;
        T out{};
        value.get_to(out);
        target = std::move(out);
        return true;
    }
}

// Reads the member `key` of `object` into `target`. A missing member or null leaves `target` as it
// is and is no issue; a member that does not read leaves it too and is counted with JsonIssues.
// Returns whether the member was read.
template<class T>
bool ReadMember(const Json& object, std::string_view key, T& target)
{
    const Json* member = json_detail::Member(object, key);
    if (!member)
        return false;
    if (ReadValue(*member, target))
        return true;
    JsonIssues::Add();
    return false;
}

} // namespace engine
