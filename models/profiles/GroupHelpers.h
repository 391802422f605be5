#pragma once

#include <string>

namespace vorlApp::models::profiles {

class IGroupProfile;

// What every view of a group needs: is it the player's own group, may the player edit it, and
// its text.
// FIXME: GetBossID(IGroupProfileable) comes with the group's member list on that interface, and
// DisplayProfile with the group window.
class GroupHelpers {
public:
    // The player has a group and it is this one (false while no user model is loaded).
    static bool IsMyGroup(const IGroupProfile& group);
    // The own group, and its first member of group rank 1 is the player. A group without such
    // a member has no boss.
    static bool IsBoss(const IGroupProfile& group);
    // The own group, and the player's member entry has group rank 1 (boss) or 2 (vice).
    static bool CanEditGroup(const IGroupProfile& group);
    // "[tag] name"; without a tag " name" (with the blank).
    static std::string GroupText(const IGroupProfile& group);
};

} // namespace vorlApp::models::profiles
