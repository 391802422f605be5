#include "models/profiles/UserProfile.h"

#include "models/profiles/IProfileView.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::models::profiles {

void UserProfile::Accept(IProfileView& view) const
{
    view.Visit(static_cast<const IUserProfile&>(*this));
}

void from_json(const engine::Json& json, UserProfile& profile)
{
    engine::ReadInto(json, "name", profile._name);
    engine::ReadInto(json, "image", profile._image);
    engine::ReadInto(json, "userID", profile._userID);
    engine::ReadInto(json, "rank", profile._rank);
    profile._group = ReadProfileAs<IGroupProfile>(json, "group");
    engine::ReadInto(json, "groupRank", profile._groupRank);
}

} // namespace vorlApp::models::profiles
