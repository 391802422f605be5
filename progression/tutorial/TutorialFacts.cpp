/*
 * Reads single facts from the player's models for the hints' Init methods. Every method checks its
 * model for null and falls back to a fixed value.
 */
#include "progression/tutorial/TutorialFacts.h"

#include <algorithm>

#include "base/Debug.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"

namespace vorlApp::tutorial {

int TutorialFacts::BuildingLevel(const std::string& type)
{
    auto town = models::Models::town();
    if (!town)
        return 0;
    const auto* building = town->buildings.Find(type);
    if (!building) {
        core::Debug::LogWarning("tutorial: the town has no building \"" + type + "\"; taken as level 0");
        return 0;
    }
    return building->level;
}

bool TutorialFacts::HasGroup()
{
    auto group = models::Models::group();
    return group && group->groupID() > 0;
}

float TutorialFacts::EnergyLevel()
{
    auto town = models::Models::town();
    // Exactly 1 keeps EnergyHint closed, as it refuses any level of 1 or more.
    return town ? town->GetEnergyLevel() : 1.0f;
}

bool TutorialFacts::OutpostAvailable()
{
    auto user = models::Models::user();
    auto con = models::Models::con();
    if (!user || !con || con->outposts.empty())
        return false;
    // The smallest id is searched for, so the container's order does not matter. With outposts 12,
    // 7 and 30 the first is 7: iteration 7 gives false, iteration 8 gives true.
    int first = con->outposts.begin()->first;
    for (const auto& [id, outpost] : con->outposts)
        first = std::min(first, id);
    return user->iteration() > first;
}

int TutorialFacts::RankPoints()
{
    auto user = models::Models::user();
    return user ? user->rankPoints : 0;
}

} // namespace vorlApp::tutorial
