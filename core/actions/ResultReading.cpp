#include "core/actions/ResultReading.h"

#include <fmt/format.h>

#include "core/Debug.h"
#include "core/actions/Binder.h"

namespace vorlApp::core::actions {
namespace {

using models::profiles::IProfile;

std::shared_ptr<const IProfile> DecodeProfile(const engine::Json& value, std::string_view key)
{
    try {
        return Binder::Current().Decode<IProfile>(value);
    } catch (const engine::CodecError& error) {
        throw engine::CodecError(fmt::format("\"{}\": {}", key, error.what()));
    }
}

} // namespace

std::shared_ptr<const IProfile> ReadResultProfile(const engine::Json& object, std::string_view key)
{
    if (!object.is_object())
        return nullptr;
    auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return nullptr;
    return DecodeProfile(*found, key);
}

std::vector<std::shared_ptr<const IProfile>> ReadResultProfiles(const engine::Json& object, std::string_view key)
{
    std::vector<std::shared_ptr<const IProfile>> profiles;
    if (!object.is_object())
        return profiles;
    auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return profiles;
    if (!found->is_array())
        throw engine::CodecError(fmt::format("\"{}\": expected an array, got {}", key, found->type_name()));
    profiles.reserve(found->size());
    for (const engine::Json& element : *found)
        if (auto profile = DecodeProfile(element, key))
            profiles.push_back(std::move(profile));
    return profiles;
}

void ThrowWrongResultProfileKind(std::string_view key)
{
    throw engine::CodecError(fmt::format("\"{}\": the profile is not of the kind this member holds", key));
}

void LogLeftOutValues(std::string_view record, const engine::JsonIssues& issues)
{
    if (issues.Count() > 0)
        Debug::LogWarning(fmt::format("{}: {} values that do not read were left out", record, issues.Count()));
}

} // namespace vorlApp::core::actions
