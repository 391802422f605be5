#include "models/profiles/GroupProfile.h"

#include "models/profiles/IProfileView.h"

namespace vorlApp::models::profiles {

void GroupProfile::Accept(IProfileView& view) const
{
    view.Visit(static_cast<const IGroupProfile&>(*this));
}

void from_json(const engine::Json& json, GroupProfile& profile)
{
    engine::ReadInto(json, "name", profile._name);
    engine::ReadInto(json, "image", profile._image);
    engine::ReadInto(json, "groupID", profile._groupID);
    engine::ReadInto(json, "tag", profile._tag);
    engine::ReadInto(json, "bossName", profile._bossName);
    engine::ReadInto(json, "numMembers", profile._numMembers);
}

} // namespace vorlApp::models::profiles
