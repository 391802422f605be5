/*
 * Sends a group to the group overload of a view, and fills its fields from parsed JSON through the
 * shared member list.
 */
#include "models/profiles/GroupProfile.h"

#include "models/profiles/IProfileView.h"

namespace vorlApp::models::profiles {

void GroupProfile::Accept(IProfileView& view) const
{
    view.Visit(static_cast<const IGroupProfile&>(*this));
}

void from_json(const engine::Json& json, GroupProfile& profile)
{
    GroupProfile::Members(profile, [&](const char* key, auto& field) { engine::ReadInto(json, key, field); });
}

} // namespace vorlApp::models::profiles
