/*
 * Gives the administration a localized name and passes it to profile views.
 */
#include "models/profiles/AdminProfile.h"

#include "models/Localization.h"
#include "models/profiles/IProfileView.h"

namespace vorlApp::models::profiles {

std::string AdminProfile::name() const
{
    return Localization::Get("admin");
}

void AdminProfile::Accept(IProfileView& view) const
{
    // The cast makes the view's overload for IAdminProfile the one chosen.
    view.Visit(static_cast<const IAdminProfile&>(*this));
}

void from_json(const engine::Json&, AdminProfile&) {}

} // namespace vorlApp::models::profiles
