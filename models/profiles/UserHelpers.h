#pragma once

#include <string>

#include "models/PictureRegistry.h"

namespace vorlApp::models::profiles {

class IUserProfile;
class IUserProfileable;

// What every view of a player needs: is it the player, the rank's text, the group's text.
class UserHelpers {
public:
    // The profile's userID is the player's own (false while no user model is loaded).
    static bool IsMyUser(const IUserProfile& user);
    // The picture of the profile's rank in the rules catalogue; a KeyNotFoundException without a
    // catalogue or for a rank without a picture.
    static const Picture& RankIcon(const IUserProfile& user);
    // The text "rank_" followed by the rank in decimal.
    static std::string RankText(const IUserProfile& user);
    // The group's text (GroupHelpers::GroupText) when the player has a group, else the text
    // "profile.noGroup".
    static std::string GroupText(const IUserProfile& user);
    // Opens the profile window: a full profile at once; otherwise by id: nothing for 0 or below,
    // the player's own model for the own id, "getUser" for any other.
    static void DisplayProfile(const IUserProfile& user);
    static void DisplayProfile(int userID);
    static void ShowProfileWindow(const IUserProfileable& user);
};

} // namespace vorlApp::models::profiles
