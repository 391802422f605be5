#pragma once

#include <string>

namespace vorlApp::models::profiles {

class IGroupProfile;
class IGroupProfileable;

// What every view of a group needs: is it the player's own group, may the player edit it, and
// its text.
class GroupHelpers {
public:
    // The player has a group and it is this one (false while no user model is loaded).
    static bool IsMyGroup(const IGroupProfile& group);
    // The own group, and its first member of group rank 1 is the player. A group without such
    // a member has no boss.
    static bool IsBoss(const IGroupProfile& group);
    // The userID of the group's first member, in the server's order, of group rank 1. Throws
    // InvalidOperationException "the group has no boss" when there is none.
    static int GetBossID(const IGroupProfileable& group);
    // The own group, and the player's member entry has group rank 1 (boss) or 2 (vice).
    static bool CanEditGroup(const IGroupProfile& group);
    // "[tag] name"; without a tag " name" (with the blank).
    static std::string GroupText(const IGroupProfile& group);
    // Opens the group window: nothing for an id of 0 or below, the own group without a request,
    // "getGroup" for any other.
    static void DisplayProfile(const IGroupProfile& group);
    static void DisplayProfile(int groupID);
};

} // namespace vorlApp::models::profiles
