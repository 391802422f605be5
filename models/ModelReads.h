#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlApp::models::reads {

// What the catalogue's queries and the unit classes read of the player's and the town's models,
// from the hub's current instances at the moment of the call. An operation that needs a model
// before it arrived fails with an invalid-operation error; a missing key with a missing-key error.

// The ids of the player's avatar items, worn or not, in the order the server sent them.
std::vector<int> OwnedAvatarItemIds();
// The player owns the premium item of that type.
bool OwnsPremiumItem(std::string_view type);

// The level of the town's building of that type.
int TownBuildingLevel(std::string_view type);
// Units of a unit class ("battle", "defense") that the town can still recruit.
int RecruitableUnits(std::string_view unitClass);
// The town's unit counts by unit type right now (Town::GetUnits: a running battle-unit
// recruitment counts its completed units).
std::vector<std::pair<std::string, int>> TownUnits();

struct TownJob {
    std::string clazz;
    int num = 0;
    int completed = 0;
};
// The town's running jobs, in the order the server sent them.
std::vector<TownJob> TownJobs();

} // namespace vorlApp::models::reads
