/*
 * Turns JSON members into profile objects whose class is chosen by their "$type". The two-argument
 * readers hand the shared five-class table, as a decoder, to the three-argument ones, which do the
 * checks on the member; a caller with a decoder of its own therefore gets the same treatment of
 * missing, null and malformed members. Decoding errors pass through one helper that puts the
 * member's key in front of the message.
 */
#include "models/profiles/ProfileTypes.h"

#include "models/profiles/AdminProfile.h"
#include "models/profiles/GroupProfile.h"
#include "models/profiles/NpcProfile.h"
#include "models/profiles/UserProfile.h"
#include "models/profiles/UserProfileable.h"

#include <fmt/format.h>

namespace vorlApp::models::profiles {

void RegisterProfileTypes(engine::TypeBinder<IProfile>& binder)
{
    // These strings are matched against "$type" in the records, so they have to stay exactly as
    // the sender writes them.
    binder.Add<UserProfile>("user")
        .Add<UserProfileable>("userProfile")
        .Add<GroupProfile>("group")
        .Add<NpcProfile>("npc")
        .Add<AdminProfile>("admin");
}

const engine::TypeBinder<IProfile>& ProfileBinder()
{
    // The table is filled inside the initialiser of a function-local static, so it is built on the
    // first call, exactly once even when threads race for it, and is constant afterwards.
    static const engine::TypeBinder<IProfile> binder = [] {
        engine::TypeBinder<IProfile> table;
        RegisterProfileTypes(table);
        return table;
    }();
    return binder;
}

namespace {

std::shared_ptr<const IProfile> DecodeProfile(const ProfileDecoder& decode, const engine::Json& value,
    std::string_view where)
{
    // Only a CodecError is rewritten; other exceptions pass unchanged. Nested reads each add their
    // own key, so a bad "group" inside a member "writer" is reported with "writer" ahead of
    // "group".
    try {
        return decode(value);
    } catch (const engine::CodecError& error) {
        throw engine::CodecError(fmt::format("\"{}\": {}", where, error.what()));
    }
}

std::shared_ptr<const IProfile> DecodeWithTheFive(const engine::Json& value)
{
    return ProfileBinder().Decode(value);
}

} // namespace

std::shared_ptr<const IProfile> ReadProfile(const engine::Json& object, std::string_view key)
{
    // The third argument selects the overload that takes a decoder; without it this function would
    // call itself.
    return ReadProfile(object, key, DecodeWithTheFive);
}

std::vector<std::shared_ptr<const IProfile>> ReadProfiles(const engine::Json& object, std::string_view key)
{
    return ReadProfiles(object, key, DecodeWithTheFive);
}

std::shared_ptr<const IProfile> ReadProfile(const engine::Json& object, std::string_view key,
    const ProfileDecoder& decode)
{
    // An `object` that is itself no JSON object counts as lacking the member and yields null. A
    // present value of the wrong type is different: it reaches the decoder, which decides whether
    // to throw.
    if (!object.is_object())
        return nullptr;
    auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return nullptr;
    return DecodeProfile(decode, *found, key);
}

std::vector<std::shared_ptr<const IProfile>> ReadProfiles(const engine::Json& object, std::string_view key,
    const ProfileDecoder& decode)
{
    std::vector<std::shared_ptr<const IProfile>> profiles;
    if (!object.is_object())
        return profiles;
    auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return profiles;
    // Only a missing or null member means an empty list. Any other value that is no array, a
    // single profile object for instance, is an error.
    if (!found->is_array())
        throw engine::CodecError(fmt::format("\"{}\": expected an array, got {}", key, found->type_name()));
    profiles.reserve(found->size());
    // One element that throws discards the whole list, and the message names the key but not the
    // position. Elements decoded to null are skipped, so indexes can shift: [a, null, b] gives two
    // profiles with b at index 1.
    for (const engine::Json& element : *found) {
        // A null element names nobody; a list of profiles never holds an empty place.
        if (auto profile = DecodeProfile(decode, element, key))
            profiles.push_back(std::move(profile));
    }
    return profiles;
}

void ThrowWrongProfileKind(std::string_view key)
{
    throw engine::CodecError(fmt::format("\"{}\": the profile is not of the kind this member holds", key));
}

} // namespace vorlApp::models::profiles
