/*
 * Passes a player profile to a view and reads one from JSON, first the plain members through the
 * shared member list, then the group through the profile table.
 */
#include "models/profiles/UserProfile.h"

#include "models/profiles/IProfileView.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::models::profiles {

void UserProfile::Accept(IProfileView& view) const
{
    // The cast fixes which Visit overload is called, so a derived class that does not override
    // Accept is visited as an IUserProfile too.
    view.Visit(static_cast<const IUserProfile&>(*this));
}

void from_json(const engine::Json& json, UserProfile& profile)
{
    UserProfile::PlainMembers(profile, [&](const char* key, auto& field) { engine::ReadInto(json, key, field); });
    // Null when the record has no group; a profile that is no IGroupProfile throws.
    profile._group = ReadProfileAs<IGroupProfile>(json, "group");
}

} // namespace vorlApp::models::profiles
