#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/codec/JsonReader.h"
#include "models/profiles/IProfile.h"

namespace vorlApp::core::actions {

// Readers for the members of result records that the plain lenient readers of engine/codec cannot
// serve: those readers swallow decoding errors, but a profile with an unknown "$type" makes the
// whole answer unreadable, and a ranking answer knows names ("userRank") that the profile table
// alone does not.

// The member `key` as a profile, resolved through the "$type" table of the answer being decoded
// (Binder::Current()); none when it is missing or null. Throws engine::CodecError, naming the key,
// for a value that is no object, a missing or unknown "$type", or a name of another family.
std::shared_ptr<const models::profiles::IProfile> ReadResultProfile(const engine::Json& object, std::string_view key);

// Every element of the array member `key` the same way, in order, null elements left out; empty
// when the member is missing or null. Throws as ReadResultProfile, and for a member that is no
// array.
std::vector<std::shared_ptr<const models::profiles::IProfile>> ReadResultProfiles(const engine::Json& object,
    std::string_view key);

// A profile of the wrong kind under `key`: engine::CodecError.
[[noreturn]] void ThrowWrongResultProfileKind(std::string_view key);

// The same for profiles of kind P; a profile of another kind throws engine::CodecError too.
template<class P>
std::shared_ptr<const P> ReadResultProfileAs(const engine::Json& object, std::string_view key)
{
    auto profile = ReadResultProfile(object, key);
    if (!profile)
        return nullptr;
    auto typed = std::dynamic_pointer_cast<const P>(profile);
    if (!typed)
        ThrowWrongResultProfileKind(key);
    return typed;
}

template<class P>
std::vector<std::shared_ptr<const P>> ReadResultProfilesAs(const engine::Json& object, std::string_view key)
{
    std::vector<std::shared_ptr<const P>> out;
    for (auto& profile : ReadResultProfiles(object, key)) {
        auto typed = std::dynamic_pointer_cast<const P>(profile);
        if (!typed)
            ThrowWrongResultProfileKind(key);
        out.push_back(std::move(typed));
    }
    return out;
}

// The array member `key` as records read by their own from_json, in order. Elements that are no
// object are left out; a missing, null or non-array member leaves `target` as it is. Decoding
// errors of an element (a nested profile that cannot be read) pass through.
template<class T>
void ReadRecords(const engine::Json& object, std::string_view key, std::vector<T>& target)
{
    if (!object.is_object())
        return;
    auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        return;
    std::vector<T> out;
    out.reserve(found->size());
    for (const engine::Json& element : *found) {
        if (!element.is_object())
            continue;
        T record{};
        from_json(element, record);
        out.push_back(std::move(record));
    }
    target = std::move(out);
}

// The member `key` as a record read by its own from_json, when it is an object; otherwise
// `target` stays as it is. Decoding errors pass through.
template<class T>
void ReadRecord(const engine::Json& object, std::string_view key, T& target)
{
    if (!object.is_object())
        return;
    auto found = object.find(key);
    if (found != object.end() && found->is_object())
        from_json(*found, target);
}

// One warning naming the record and how many of its values did not read and were left out (counted
// by engine::ReadMember since `issues` was made); nothing when all of them read. Never the content.
void LogLeftOutValues(std::string_view record, const engine::JsonIssues& issues);

} // namespace vorlApp::core::actions
