#include "models/profiles/UserProfile.h"

#include "models/RecordMembers.h"
#include "models/profiles/IProfileView.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::models::profiles {

void UserProfile::Accept(IProfileView& view) const
{
    view.Visit(static_cast<const IUserProfile&>(*this));
}

void from_json(const engine::Json& json, UserProfile& profile)
{
    ReadParsedRecord(json, profile, "profile");
}

} // namespace vorlApp::models::profiles
