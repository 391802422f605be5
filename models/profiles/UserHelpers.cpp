/*
 * Answers what views ask about a player's profile and opens the profile window. It keeps no state:
 * the player's own model, the rules catalogue and the window service are fetched anew in each call
 * and checked for null. Opening ends in one of two ways: a full profile or the player's own model
 * is shown directly, while another id is requested through the window service.
 */
#include "models/profiles/UserHelpers.h"

#include "base/Errors.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/User.h"
#include "models/profiles/GroupHelpers.h"
#include "models/profiles/IProfileWindows.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/IUserProfileable.h"

namespace vorlApp::models::profiles {

bool UserHelpers::IsMyUser(const IUserProfile& user)
{
    std::shared_ptr<const User> me = Models::user();
    return me && user.userID() == me->userID();
}

const Picture& UserHelpers::RankIcon(const IUserProfile& user)
{
    auto catalogue = Constants::instance();
    if (!catalogue)
        throw KeyNotFoundException("no rules catalogue for the picture of a rank");
    return catalogue->GetRankSprite(user.rank());
}

std::string UserHelpers::RankText(const IUserProfile& user)
{
    return Localization::Get("rank_" + std::to_string(user.rank()));
}

std::string UserHelpers::GroupText(const IUserProfile& user)
{
    std::shared_ptr<const IGroupProfile> group = user.group();
    if (group)
        return GroupHelpers::GroupText(*group);
    return Localization::Get("profile.noGroup");
}

void UserHelpers::DisplayProfile(const IUserProfile& user)
{
    // The test is on the object's real class: a UserProfileable already carries the page's data
    // and is shown as it is, while a plain UserProfile from a list fails the cast and goes by id.
    if (const auto* full = dynamic_cast<const IUserProfileable*>(&user)) {
        ShowProfileWindow(*full);
        return;
    }
    DisplayProfile(user.userID());
}

void UserHelpers::DisplayProfile(int userID)
{
    if (userID <= 0)
        return;
    // While no user model is loaded, even the player's own id falls through to the request below.
    std::shared_ptr<const User> me = Models::user();
    if (me && me->userID() == userID) {
        ShowProfileWindow(*me);
        return;
    }
    if (IProfileWindows* windows = IProfileWindows::Instance())
        windows->RequestUser(userID);
}

void UserHelpers::ShowProfileWindow(const IUserProfileable& user)
{
    // Without a window service the call does nothing, and the caller is not told.
    if (IProfileWindows* windows = IProfileWindows::Instance())
        windows->ShowProfileWindow(user);
}

} // namespace vorlApp::models::profiles
