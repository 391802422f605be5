#pragma once

#include <vector>

#include "core/GOPool.h"
#include "models/Group.h"
#include "models/types/Achievement.h"

namespace engine {
class GameObject;
}

namespace vorlApp::models::profiles {
class IGroupProfileable;
}

namespace vorlApp::social {

class GroupAchievement;

// The orders in which the group pages list a group's people and what the achievement icons show.
class GroupListing {
public:
    // By group rank, the boss first, then by name in the culture's order.
    static std::vector<const models::Group::Member*> SortedMembers(const models::profiles::IGroupProfileable& group);
    // By name in the culture's order.
    static std::vector<const models::Group::Applicant*> SortedApplicants(const models::Group& group);
    // One pass of the pool: an icon per achievement the catalogue knows, in the group's order.
    static void ShowAchievements(core::GOPool<GroupAchievement>& pool, engine::GameObject& container,
        const std::vector<models::types::Achievement>& achievements);
};

} // namespace vorlApp::social
