/*
 * Answers questions about the player's group, town and rank rules from the models the hub holds at
 * the moment of the call. The methods take a shared pointer first, so the instance they read stays
 * alive until the answer is made. A model that is not loaded becomes 0, an empty value or nullopt
 * instead of an error.
 */
#include "models/UserLinks.h"

#include "models/Constants.h"
#include "models/Group.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/constants/Lookup.h"

namespace vorlApp::models {

int UserLinks::GroupID()
{
    std::shared_ptr<const Group> group = Models::group();
    return group ? group->groupID() : 0;
}

std::string UserLinks::GroupImage()
{
    std::shared_ptr<const Group> group = Models::group();
    return group ? group->image() : std::string();
}

std::shared_ptr<const profiles::IGroupProfile> UserLinks::GroupProfile()
{
    return Models::group();
}

std::optional<int> UserLinks::MemberGroupRank(int userID)
{
    std::shared_ptr<const Group> group = Models::group();
    // The entry points into the group, so it is valid only while the local shared pointer is held;
    // the rank is returned by value.
    const Group::Member* member = group ? group->members.Find(userID) : nullptr;
    if (!member)
        return std::nullopt;
    return member->groupRank();
}

std::optional<int> UserLinks::GroupBossID()
{
    std::shared_ptr<const Group> group = Models::group();
    if (!group)
        return std::nullopt;
    for (const auto& [id, member] : group->members) {
        if (member.boss())
            return member.userID();
    }
    return std::nullopt;
}

std::optional<int> UserLinks::BuildingLevel(std::string_view type)
{
    std::shared_ptr<const Town> town = Models::town();
    if (!town)
        return std::nullopt;
    return constants::At(town->buildings, type, "town.buildings").level;
}

std::vector<std::string> UserLinks::BuiltBuildings()
{
    std::vector<std::string> built;
    std::shared_ptr<const Town> town = Models::town();
    if (!town)
        return built;
    for (const auto& [type, building] : town->buildings) {
        if (building.level > 0)
            built.push_back(type);
    }
    return built;
}

std::vector<int> UserLinks::RankThresholds()
{
    std::shared_ptr<const Constants> con = Models::con();
    // The thresholds are copied out, so the caller's list does not depend on the catalogue staying
    // loaded.
    return con ? con->ranks : std::vector<int>();
}

} // namespace vorlApp::models
