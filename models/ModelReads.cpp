#include "models/ModelReads.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/constants/Lookup.h"

namespace vorlApp::models::reads {
namespace {

using constants::At;
using constants::Loaded;

template<class K, class V>
engine::OrderedMap<K, V> Member(const engine::Json& model, const char* key)
{
    engine::OrderedMap<K, V> map;
    if (auto found = model.find(key); model.is_object() && found != model.end())
        engine::ReadOrderedMap(*found, map);
    return map;
}

} // namespace

std::vector<int> OwnedAvatarItemIds()
{
    std::vector<int> ids;
    for (const auto& [id, flag] : Loaded(Models::user(), "user")->avatarItems)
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
    auto buildings = Member<std::string, engine::Json>(Loaded(Models::town(), "town")->raw, "buildings");
    return engine::ReadOr(At(buildings, type, "town.buildings"), "level", 0);
}

int RecruitableUnits(std::string_view unitClass)
{
    auto recruitable = Member<std::string, int>(Loaded(Models::town(), "town")->raw, "recruitableUnits");
    return At(recruitable, unitClass, "town.recruitableUnits");
}

std::vector<std::pair<std::string, int>> TownUnits()
{
    auto units = Member<std::string, int>(Loaded(Models::town(), "town")->raw, "units");
    return {units.begin(), units.end()};
}

std::vector<TownJob> TownJobs()
{
    std::vector<TownJob> jobs;
    for (const auto& [id, job] : Member<int, engine::Json>(Loaded(Models::town(), "town")->raw, "next")) {
        jobs.push_back({engine::ReadOr(job, "clazz", ""), engine::ReadOr(job, "num", 0),
            engine::ReadOr(job, "completed", 0)});
    }
    return jobs;
}

} // namespace vorlApp::models::reads
