/*
 * Answers the questions about sectors, battles, outposts and transports, and reads and writes the
 * map as JSON. One member list per record names its keys and fields; from_json, from_tokens and
 * to_json all run through that list, so a member added there is read and written alike. Sectors
 * and transports hold no link to their map and ask the hub's current one instead. Outposts are
 * tied to the sectors that trouble them only by a fixed offset between the ids.
 */
#include "models/Map.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/codec/JsonReader.h"
#include "engine/codec/JsonReaderFromTokens.h"
#include "engine/platform/Log.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/SnapshotMembers.h"
#include "models/UnitClass.h"
#include "models/constants/Lookup.h"

namespace vorlApp::models {
namespace {

// The server sums in 32 bits and wraps; so do we, without undefined behaviour.
std::uint32_t UnitTotal(const Map::Counts& units)
{
    // Unsigned addition is taken modulo 2^32, so negative counts still sum as expected: 5 and -2
    // give 3.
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
    // Both callers rely on this order: one takes the front as the smallest id, the other stops at
    // the first id that is high enough.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A template because the sector kinds sit in vectors of different types; an empty vector gives
// false.
template<class S>
bool HasSector(const std::vector<S>& sectors, std::int32_t sectorID)
{
    return std::any_of(sectors.begin(), sectors.end(), [sectorID](const S& s) { return s.sectorID == sectorID; });
}

constexpr std::string_view MODEL_NAME = "map";

// Calls `member` once per JSON key with its field. The record is taken as auto&, so the same list
// serves a mutable record when reading and a const one when writing.
constexpr auto BATTLE_MEMBERS = [](auto& battle, auto&& member) {
    member("sectorID", battle.sectorID);
    member("battleID", battle.battleID);
    member("dtEnd", battle.dtEnd);
};

// What the four sector kinds share comes first in each of their lists.
constexpr auto SECTOR_BASE_MEMBERS = [](auto& sector, auto&& member) {
    member("sectorID", sector.sectorID);
    member("units", sector.units);
    member("positions", sector.positions);
};

constexpr auto SECTOR_MEMBERS = [](auto& sector, auto&& member) {
    // `member` is passed on by name, not forwarded, since it is called again below.
    SECTOR_BASE_MEMBERS(sector, member);
    member("isLiberated", sector.isLiberated);
};

constexpr auto OUTPOST_SECTOR_MEMBERS = [](auto& sector, auto&& member) {
    SECTOR_BASE_MEMBERS(sector, member);
    member("dtEnd", sector.dtEnd);
};

constexpr auto BOSS_SECTOR_MEMBERS = [](auto& sector, auto&& member) {
    SECTOR_BASE_MEMBERS(sector, member);
    member("state", sector.state);
};

constexpr auto TRANSPORT_MEMBERS = [](auto& transport, auto&& member) {
    member("outpostID", transport.outpostID);
    member("hasUnreadTransports", transport.hasUnreadTransports);
    member("wareType", transport.wareType);
    member("status", transport.status);
    member("dtStart", transport.dtStart);
    member("dtEnd", transport.dtEnd);
    member("dtBlocked", transport.dtBlocked);
    member("amount", transport.amount);
};

// "version" is not listed: the snapshot readers see to it, and to_json adds it by hand.
constexpr auto MEMBERS = [](auto& model, auto&& member) {
    member("sectors", model.sectors);
    member("transportSectors", model.transportSectors);
    member("outpostSectors", model.outpostSectors);
    member("bossSectors", model.bossSectors);
    member("activeBattles", model.activeBattles);
    member("transports", model.transports);
};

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
    // The search goes by sector id in the hub's map, which need not be the one this sector came
    // from. The local pointer ends with this call, so the entry found lives only as long as
    // something else holds that map.
    return map->activeBattles.Find(sectorID);
}

types::Ware Map::ASector::GetSectorLoot() const
{
    // The cost is made unsigned so that the product wraps as the total does; the cast back then
    // gives the signed 32-bit value. With 3 units at a cost of 35, 105 * 0.5 is 52.5 and becomes
    // 52, while a product of 107 gives 53.5 and becomes 54.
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
    // Negative counts lower the sum: 20 and -6 give 14, one short of the limit, while exactly 15
    // is enough.
    for (const auto& [type, count] : units)
        total += count;
    return total >= SWITCH_MIN_UNITS;
}

bool Map::Transport::IsOutpostBeingRobbed() const
{
    auto map = Models::map();
    // Without a current map the answer is false.
    return map && map->IsOutpostBeingRobbed(outpostID);
}

bool Map::IsOutpostUnlocked(std::string_view outpostType) const
{
    return transports.Contains(outpostType);
}

bool Map::IsOutpostBlocked(std::int32_t outpostID) const
{
    // For outpost 3 this looks for sector 603. It is a different test from Transport::IsBlocked,
    // which goes by the transport's own dtBlocked.
    return HasSector(transportSectors, outpostID + TRANSPORT_SECTOR_OFFSET);
}

bool Map::IsOutpostBeingRobbed(std::int32_t outpostID) const
{
    // For outpost 3 this looks for sector 703, among the outpost sectors this time.
    return HasSector(outpostSectors, outpostID + OUTPOST_SECTOR_OFFSET);
}

std::string Map::GetFirstOutpostTag() const
{
    std::vector<std::int32_t> outposts = OutpostIDs();
    if (!outposts.empty()) {
        std::int32_t first = outposts.front();
        // The match is made on the transport's outpost id, and the tag takes its wareType member,
        // not the key it is stored under.
        for (const auto& [ware, transport] : transports)
            if (transport.outpostID == first)
                return "outpost." + transport.wareType;
    }
    return "outpost.schnaps";
}

std::int32_t Map::GetNextOutpostID() const
{
    std::int32_t highest = 0;
    // Lets the first transport set `highest` whatever its id; the starting 0 counts only when
    // there are no transports.
    bool any = false;
    for (const auto& [ware, transport] : transports) {
        highest = any ? std::max(highest, transport.outpostID) : transport.outpostID;
        any = true;
    }
    // The ids ascend, so the first one above `highest` is the nearest. With outposts 1, 2 and 4
    // and a transport from 2 the answer is 4, and outpost 1 is passed over although it has no
    // transport; with one from 4 the answer is 0.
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
    // If the table lacks the text, region 5 shows as "#map.region.5".
    return Localization::Get(fmt::format("map.region.{}", region));
}

void from_json(const engine::Json& json, Map::ActiveBattle& battle)
{
    engine::ReadMemberList(json, battle, BATTLE_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map::ActiveBattle& battle)
{
    return engine::ReadRecordFromTokens(reader, first, battle, BATTLE_MEMBERS);
}

void to_json(engine::Json& json, const Map::ActiveBattle& battle)
{
    engine::WriteMemberList(json, battle, BATTLE_MEMBERS);
}

void from_json(const engine::Json& json, Map::Sector& sector)
{
    engine::ReadMemberList(json, sector, SECTOR_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map::Sector& sector)
{
    return engine::ReadRecordFromTokens(reader, first, sector, SECTOR_MEMBERS);
}

void to_json(engine::Json& json, const Map::Sector& sector)
{
    engine::WriteMemberList(json, sector, SECTOR_MEMBERS);
}

void from_json(const engine::Json& json, Map::TransportSector& sector)
{
    // A transport sector adds no member to the shared ones, so the base list serves it directly.
    engine::ReadMemberList(json, sector, SECTOR_BASE_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map::TransportSector& sector)
{
    return engine::ReadRecordFromTokens(reader, first, sector, SECTOR_BASE_MEMBERS);
}

void to_json(engine::Json& json, const Map::TransportSector& sector)
{
    engine::WriteMemberList(json, sector, SECTOR_BASE_MEMBERS);
}

void from_json(const engine::Json& json, Map::OutpostSector& sector)
{
    engine::ReadMemberList(json, sector, OUTPOST_SECTOR_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map::OutpostSector& sector)
{
    return engine::ReadRecordFromTokens(reader, first, sector, OUTPOST_SECTOR_MEMBERS);
}

void to_json(engine::Json& json, const Map::OutpostSector& sector)
{
    engine::WriteMemberList(json, sector, OUTPOST_SECTOR_MEMBERS);
}

void from_json(const engine::Json& json, Map::BossSector& sector)
{
    engine::ReadMemberList(json, sector, BOSS_SECTOR_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map::BossSector& sector)
{
    return engine::ReadRecordFromTokens(reader, first, sector, BOSS_SECTOR_MEMBERS);
}

void to_json(engine::Json& json, const Map::BossSector& sector)
{
    engine::WriteMemberList(json, sector, BOSS_SECTOR_MEMBERS);
}

void from_json(const engine::Json& json, Map::Transport& transport)
{
    engine::ReadMemberList(json, transport, TRANSPORT_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map::Transport& transport)
{
    return engine::ReadRecordFromTokens(reader, first, transport, TRANSPORT_MEMBERS);
}

void to_json(engine::Json& json, const Map::Transport& transport)
{
    engine::WriteMemberList(json, transport, TRANSPORT_MEMBERS);
}

void from_json(const engine::Json& json, Map& model)
{
    // The map goes through the snapshot reader, not ReadMemberList, because it carries a version
    // and logs under its model name.
    ReadSnapshotMembers(json, model, MODEL_NAME, MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map& model)
{
    return ReadSnapshotMembersFromTokens(reader, first, model, MODEL_NAME, MEMBERS);
}

void to_json(engine::Json& json, const Map& model)
{
    engine::WriteMemberList(json, model, MEMBERS);
    // Without this line two maps that differ only in version would be written alike.
    json["version"] = model.version;
}

} // namespace vorlApp::models
