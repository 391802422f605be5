/*
 * Tells how a group relates to the player by comparing it with the loaded user model and the ids
 * in UserLinks, and opens the matching window. IsBoss and CanEditGroup start from IsMyGroup, which
 * has already found a user, so they dereference Models::user() without a null test of their own.
 * GetBossID and GroupText use only the group handed in.
 */
#include "models/profiles/GroupHelpers.h"

#include "base/Errors.h"
#include "models/User.h"
#include "models/UserLinks.h"
#include "models/profiles/IGroupProfileable.h"
#include "models/profiles/IProfileWindows.h"

#include <fmt/format.h>

namespace vorlApp::models::profiles {

bool GroupHelpers::IsMyGroup(const IGroupProfile& group)
{
    std::shared_ptr<const User> me = Models::user();
    return me && me->hasGroup() && group.groupID() == UserLinks::GroupID();
}

bool GroupHelpers::IsBoss(const IGroupProfile& group)
{
    if (!IsMyGroup(group))
        return false;
    std::optional<int> boss = UserLinks::GroupBossID();
    return boss && *boss == Models::user()->userID();
}

int GroupHelpers::GetBossID(const IGroupProfileable& group)
{
    for (const auto& [id, member] : group.GetMembers())
        if (member.boss())
            return member.userID();
    throw InvalidOperationException("the group has no boss");
}

bool GroupHelpers::CanEditGroup(const IGroupProfile& group)
{
    if (!IsMyGroup(group))
        return false;
    // No rank counts as no right to edit. That is tested before *rank, because dereferencing an
    // empty optional is undefined.
    std::optional<int> rank = UserLinks::MemberGroupRank(Models::user()->userID());
    return rank && (*rank == 1 || *rank == 2);
}

std::string GroupHelpers::GroupText(const IGroupProfile& group)
{
    std::string tag = group.tag();
    return fmt::format("{} {}", tag.empty() ? std::string() : fmt::format("[{}]", tag), group.name());
}

void GroupHelpers::DisplayProfile(const IGroupProfile& group)
{
    DisplayProfile(group.groupID());
}

void GroupHelpers::DisplayProfile(int groupID)
{
    if (groupID <= 0)
        return;
    IProfileWindows* windows = IProfileWindows::Instance();
    if (!windows)
        return;
    // The same test as IsMyGroup, made on the bare id because this overload has no group object.
    std::shared_ptr<const User> me = Models::user();
    if (me && me->hasGroup() && groupID == UserLinks::GroupID())
        windows->ShowOwnGroup();
    else
        windows->RequestGroup(groupID);
}

} // namespace vorlApp::models::profiles
