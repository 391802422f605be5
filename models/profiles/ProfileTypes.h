#pragma once

#include "engine/codec/Json.h"
#include "engine/codec/TypeBinder.h"
#include "models/profiles/IProfile.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace vorlApp::models::profiles {

// Adds the profile classes to a "$type" table: "user" UserProfile, "userProfile" UserProfileable,
// "group" GroupProfile, "npc" NpcProfile, "admin" AdminProfile.
void RegisterProfileTypes(engine::TypeBinder<IProfile>& binder);

// A table of exactly those five, through which profiles nested in other records are read (a
// player's group, a message's writer).
const engine::TypeBinder<IProfile>& ProfileBinder();

// The member `key` of `object` as a profile; none when it is missing or null. Throws
// engine::CodecError, naming the key, for a value that is no object, a missing "$type" or one the
// table lacks: such a record cannot be read.
std::shared_ptr<const IProfile> ReadProfile(const engine::Json& object, std::string_view key);

// The same for a profile of kind P; a profile of another kind throws engine::CodecError too.
template<class P>
std::shared_ptr<const P> ReadProfileAs(const engine::Json& object, std::string_view key);

// Every element of the array member `key`, in order, null elements left out; empty when the
// member is missing or null. Throws
// as ReadProfile for any element, and for a member that is no array.
std::vector<std::shared_ptr<const IProfile>> ReadProfiles(const engine::Json& object, std::string_view key);

// The two readers above over another decoder, such as the "$type" table of the answer being read,
// which may know more names than the five.
using ProfileDecoder = std::function<std::shared_ptr<const IProfile>(const engine::Json&)>;
std::shared_ptr<const IProfile> ReadProfile(const engine::Json& object, std::string_view key,
    const ProfileDecoder& decode);
std::vector<std::shared_ptr<const IProfile>> ReadProfiles(const engine::Json& object, std::string_view key,
    const ProfileDecoder& decode);

// Throws the engine::CodecError for a profile of the wrong kind under `key`.
[[noreturn]] void ThrowWrongProfileKind(std::string_view key);

template<class P>
std::shared_ptr<const P> ReadProfileAs(const engine::Json& object, std::string_view key)
{
    std::shared_ptr<const IProfile> profile = ReadProfile(object, key);
    if (!profile)
        return nullptr;
    auto typed = std::dynamic_pointer_cast<const P>(profile);
    if (!typed)
        ThrowWrongProfileKind(key);
    return typed;
}

} // namespace vorlApp::models::profiles
