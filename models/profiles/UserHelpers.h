#pragma once

#include <string>

namespace vorlApp::models::profiles {

class IUserProfile;

// What every view of a player needs: is it the player, the rank's text, the group's text.
// FIXME: RankIcon comes with the sprite registry, DisplayProfile and ShowProfileWindow with the
// profile window.
class UserHelpers {
public:
    // The profile's userID is the player's own (false while no user model is loaded).
    static bool IsMyUser(const IUserProfile& user);
    // The text "rank_" followed by the rank in decimal.
    static std::string RankText(const IUserProfile& user);
    // The group's text (GroupHelpers::GroupText) when the player has a group, else the text
    // "profile.noGroup".
    static std::string GroupText(const IUserProfile& user);
};

} // namespace vorlApp::models::profiles
