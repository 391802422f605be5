#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/codec/CodecError.h"
#include "engine/codec/Json.h"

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

} // namespace vorlApp::models::constants
