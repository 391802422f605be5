#include "models/Map.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/codec/JsonReader.h"
#include "engine/platform/Log.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/SnapshotJson.h"
#include "models/UnitClass.h"
#include "models/constants/Lookup.h"

namespace vorlApp::models {
namespace {

// The server sums in 32 bits and wraps; so do we, without undefined behaviour.
std::uint32_t UnitTotal(const Map::Counts& units)
{
    std::uint32_t total = 0;
    for (const auto& [type, count] : units)
        total += static_cast<std::uint32_t>(count);
    return total;
}

// The catalogue's outpost ids, ascending.
std::vector<std::int32_t> OutpostIDs()
{
    std::vector<std::int32_t> ids;
    for (const auto& [id, outpost] : constants::Loaded(Models::con(), "con")->outposts)
        ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

template<class S>
bool HasSector(const std::vector<S>& sectors, std::int32_t sectorID)
{
    return std::any_of(sectors.begin(), sectors.end(), [sectorID](const S& s) { return s.sectorID == sectorID; });
}

void ReadSectorBase(const engine::Json& json, Map::ASector& sector)
{
    engine::ReadMember(json, "sectorID", sector.sectorID);
    engine::ReadMember(json, "units", sector.units);
    engine::ReadMember(json, "positions", sector.positions);
}

} // namespace

bool Map::ASector::IsBattleActive() const
{
    return GetActiveBattle() != nullptr;
}

const Map::ActiveBattle* Map::ASector::GetActiveBattle() const
{
    auto map = Models::map();
    if (!map)
        return nullptr;
    return map->activeBattles.Find(sectorID);
}

types::Ware Map::ASector::GetSectorLoot() const
{
    auto cost = static_cast<std::uint32_t>(UnitClass::BATTLE.GetFirstUnit().costs.money());
    auto product = static_cast<std::int32_t>(UnitTotal(units) * cost);
    // float32 like the server; |product| * 0.5 lies well inside the int32 range.
    float money = std::nearbyint(float(product) * LOOT_FACTOR);
    return types::Ware(static_cast<std::int32_t>(money));
}

bool Map::Sector::MaySwitchOpponent() const
{
    // A 64-bit sum: a count the server sent negative or huge must not wrap into a false answer.
    std::int64_t total = 0;
    for (const auto& [type, count] : units)
        total += count;
    return total >= SWITCH_MIN_UNITS;
}

bool Map::Transport::IsOutpostBeingRobbed() const
{
    auto map = Models::map();
    return map && map->IsOutpostBeingRobbed(outpostID);
}

bool Map::IsOutpostUnlocked(std::string_view outpostType) const
{
    return transports.Contains(outpostType);
}

bool Map::IsOutpostBlocked(std::int32_t outpostID) const
{
    return HasSector(transportSectors, outpostID + TRANSPORT_SECTOR_OFFSET);
}

bool Map::IsOutpostBeingRobbed(std::int32_t outpostID) const
{
    return HasSector(outpostSectors, outpostID + OUTPOST_SECTOR_OFFSET);
}

std::string Map::GetFirstOutpostTag() const
{
    std::vector<std::int32_t> outposts = OutpostIDs();
    if (!outposts.empty()) {
        std::int32_t first = outposts.front();
        for (const auto& [ware, transport] : transports)
            if (transport.outpostID == first)
                return "outpost." + transport.wareType;
    }
    return "outpost.schnaps";
}

std::int32_t Map::GetNextOutpostID() const
{
    std::int32_t highest = 0;
    bool any = false;
    for (const auto& [ware, transport] : transports) {
        highest = any ? std::max(highest, transport.outpostID) : transport.outpostID;
        any = true;
    }
    for (std::int32_t id : OutpostIDs())
        if (id > highest)
            return id;
    return 0;
}

const Map::BossSector* Map::GetHalloweenBossSector() const
{
    for (const BossSector& sector : bossSectors)
        if (sector.sectorID == HALLOWEEN_BOSS_SECTOR_ID)
            return &sector;
    return nullptr;
}

std::string Map::GetRegionName(std::int32_t region) const
{
    return Localization::Get(fmt::format("map.region.{}", region));
}

void from_json(const engine::Json& json, Map::ActiveBattle& battle)
{
    engine::ReadMember(json, "sectorID", battle.sectorID);
    engine::ReadMember(json, "battleID", battle.battleID);
    engine::ReadMember(json, "dtEnd", battle.dtEnd);
}

void from_json(const engine::Json& json, Map::Sector& sector)
{
    ReadSectorBase(json, sector);
    engine::ReadMember(json, "isLiberated", sector.isLiberated);
}

void from_json(const engine::Json& json, Map::TransportSector& sector)
{
    ReadSectorBase(json, sector);
}

void from_json(const engine::Json& json, Map::OutpostSector& sector)
{
    ReadSectorBase(json, sector);
    engine::ReadMember(json, "dtEnd", sector.dtEnd);
}

void from_json(const engine::Json& json, Map::BossSector& sector)
{
    ReadSectorBase(json, sector);
    engine::ReadMember(json, "state", sector.state);
}

void from_json(const engine::Json& json, Map::Transport& transport)
{
    engine::ReadMember(json, "outpostID", transport.outpostID);
    engine::ReadMember(json, "hasUnreadTransports", transport.hasUnreadTransports);
    engine::ReadMember(json, "wareType", transport.wareType);
    engine::ReadMember(json, "status", transport.status);
    engine::ReadMember(json, "dtStart", transport.dtStart);
    engine::ReadMember(json, "dtEnd", transport.dtEnd);
    engine::ReadMember(json, "dtBlocked", transport.dtBlocked);
    engine::ReadMember(json, "amount", transport.amount);
}

void from_json(const engine::Json& json, Map& model)
{
    model.version = ReadSnapshotVersion(json, "map");
    if (!json.is_object())
        return;
    engine::JsonIssues issues;
    engine::ReadMember(json, "sectors", model.sectors);
    engine::ReadMember(json, "transportSectors", model.transportSectors);
    engine::ReadMember(json, "outpostSectors", model.outpostSectors);
    engine::ReadMember(json, "bossSectors", model.bossSectors);
    engine::ReadMember(json, "activeBattles", model.activeBattles);
    engine::ReadMember(json, "transports", model.transports);
    if (issues.Count() > 0)
        engine::Log::Warning(fmt::format("map: {} values that do not read were left out", issues.Count()));
}

} // namespace vorlApp::models
