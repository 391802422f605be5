/*
 * Answers small questions about the current user and town in plain numbers, texts and lists. Each
 * call gets the model from the hub anew through Loaded, and the results are copies, so a caller's
 * list does not follow later changes.
 */
#include "models/ModelReads.h"

#include <string>

#include "models/Town.h"
#include "models/User.h"
#include "models/constants/Lookup.h"

namespace vorlApp::models::reads {
namespace {

using constants::At;
using constants::Loaded;

} // namespace

std::vector<int> OwnedAvatarItemIds()
{
    std::vector<int> ids;
    // Every key counts; the value beside it is not looked at.
    for (const auto& [id, worn] : Loaded(Models::user(), "user")->avatarItems)
        ids.push_back(id);
    return ids;
}

bool OwnsPremiumItem(std::string_view type)
{
    const auto& items = Loaded(Models::user(), "user")->premiumItems;
    return items.find(std::string(type)) != items.end();
}

int TownBuildingLevel(std::string_view type)
{
    return At(Loaded(Models::town(), "town")->buildings, type, "town.buildings").level;
}

int RecruitableUnits(std::string_view unitClass)
{
    return At(Loaded(Models::town(), "town")->recruitableUnits, unitClass, "town.recruitableUnits");
}

std::vector<std::pair<std::string, int>> TownUnits()
{
    // Kept in a local so that begin and end belong to the same map.
    Town::Counts units = Loaded(Models::town(), "town")->GetUnits();
    return {units.begin(), units.end()};
}

std::vector<TownJob> TownJobs()
{
    std::vector<TownJob> jobs;
    // The job's id is dropped; the list follows the order of `next`.
    for (const auto& [id, job] : Loaded(Models::town(), "town")->next)
        jobs.push_back({job.clazz, job.num, job.completed});
    return jobs;
}

} // namespace vorlApp::models::reads
