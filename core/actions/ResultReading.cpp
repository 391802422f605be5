/*
 * Lets result records read profiles through the "$type" table of the answer being decoded, and
 * reports values that were skipped.
 */
#include "core/actions/ResultReading.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "core/actions/Binder.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::core::actions {
namespace {

using models::profiles::IProfile;

// Passed as a callback, so the table is looked up at each decode; a Binder::Scope must be active
// by then, as DecodeResponse arranges.
std::shared_ptr<const IProfile> DecodeWithTheAnswersTable(const engine::Json& value)
{
    return Binder::Current().Decode<IProfile>(value);
}

} // namespace

std::shared_ptr<const IProfile> ReadResultProfile(const engine::Json& object, std::string_view key)
{
    return models::profiles::ReadProfile(object, key, DecodeWithTheAnswersTable);
}

std::vector<std::shared_ptr<const IProfile>> ReadResultProfiles(const engine::Json& object, std::string_view key)
{
    return models::profiles::ReadProfiles(object, key, DecodeWithTheAnswersTable);
}

// Keeps the throw out of the header templates, which call it after a failed cast.
void ThrowWrongResultProfileKind(std::string_view key)
{
    models::profiles::ThrowWrongProfileKind(key);
}

void LogLeftOutValues(std::string_view record, const engine::JsonIssues& issues)
{
    // Logs only the count.
    if (issues.Count() > 0)
        Debug::LogWarning(fmt::format("{}: {} values that do not read were left out", record, issues.Count()));
}

} // namespace vorlApp::core::actions
