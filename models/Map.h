#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/codec/JsonTokenReader.h"
#include "engine/codec/OrderedMap.h"
#include "engine/platform/Time.h"
#include "models/ChangeEventSource.h"
#include "models/types/Ware.h"

namespace vorlApp::models {

// The player's world map (answer member "map"): the computer-held sectors of the regions, the
// sectors that attack the player's transports and rob the outposts, event boss sectors, the
// battles running now and the player's transports, with the tests the map, outpost and town pages
// ask. Sector ids: transport sectors 600 + outpost id, outpost sectors 700 + outpost id, the
// Halloween boss 300.
//
// Operations marked "current" read Models::map() rather than the instance they are called on; an
// entry they return belongs to that map and is valid while it is current.
class Map : public ChangeEventSource<Map> {
public:
    static constexpr float LOOT_FACTOR = 0.5f;
    static constexpr std::int32_t SWITCH_MIN_UNITS = 15;
    static constexpr std::int32_t ITERATIONS_PER_MAP = 31;

    static constexpr std::int32_t HALLOWEEN_BOSS_SECTOR_ID = 300;
    static constexpr std::int32_t TRANSPORT_SECTOR_OFFSET = 600;
    static constexpr std::int32_t OUTPOST_SECTOR_OFFSET = 700;

    using Counts = engine::OrderedMap<std::string, std::int32_t>;

    struct ActiveBattle {
        std::int32_t sectorID = 0;
        std::int32_t battleID = 0;
        engine::DateTime dtEnd{};
    };

    // What the four sector kinds share: the opponent's units and their positions.
    class ASector {
    public:
        std::int32_t sectorID = 0;
        Counts units;
        Counts positions;

        // (current) A battle for this sector is running.
        bool IsBattleActive() const;
        // (current) That battle, or null.
        const ActiveBattle* GetActiveBattle() const;
        // Money only: the sector's unit count times the first battle unit's money cost (a 32-bit
        // product), times LOOT_FACTOR in float32, rounded halves to even.
        types::Ware GetSectorLoot() const;
    };

    class Sector : public ASector {
    public:
        // The player has freed the sector.
        bool isLiberated = false;

        // At least SWITCH_MIN_UNITS units in total.
        bool MaySwitchOpponent() const;
    };

    class TransportSector : public ASector {
    public:
        std::int32_t GetOutpostID() const { return sectorID - TRANSPORT_SECTOR_OFFSET; }
    };

    class OutpostSector : public ASector {
    public:
        // End of the robbery.
        engine::DateTime dtEnd{};

        std::int32_t GetOutpostID() const { return sectorID - OUTPOST_SECTOR_OFFSET; }
    };

    class BossSector : public ASector {
    public:
        // The boss's progress in percent.
        std::int32_t state = 0;
    };

    // The transport of one trade ware between its outpost and the town.
    struct Transport {
        std::int32_t outpostID = 0;
        // The transport history of this ware holds entries not seen yet.
        bool hasUnreadTransports = false;
        std::string wareType;
        // "loading", "active" (to the town), "return" or "unloading".
        std::string status;
        // The current leg.
        std::optional<engine::DateTime> dtStart;
        std::optional<engine::DateTime> dtEnd;
        // Set while a road block holds the transport.
        std::optional<engine::DateTime> dtBlocked;
        std::int32_t amount = 0;

        bool IsLoading() const { return status == "loading"; }
        bool IsActive() const { return status == "active"; }
        bool IsReturn() const { return status == "return"; }
        bool IsUnloading() const { return status == "unloading"; }
        bool IsBlocked() const { return dtBlocked.has_value(); }
        bool IsMoving() const { return !IsBlocked() && (IsActive() || IsReturn()); }
        // (current) An outpost sector robs this transport's outpost.
        bool IsOutpostBeingRobbed() const;
    };

    // Absent lists and maps are empty: a map without them has none.
    std::vector<Sector> sectors;
    std::vector<TransportSector> transportSectors;
    std::vector<OutpostSector> outpostSectors;
    std::vector<BossSector> bossSectors;
    // Running battles by sector id.
    engine::OrderedMap<std::int32_t, ActiveBattle> activeBattles;
    // By trade ware ("whisky", "bubbly", "schnaps", "beer").
    engine::OrderedMap<std::string, Transport> transports;

    Models::Types type() const override { return Models::Types::map; }

    // A transport exists for that trade ware.
    bool IsOutpostUnlocked(std::string_view outpostType) const;
    bool IsOutpostBlocked(std::int32_t outpostID) const;
    bool IsOutpostBeingRobbed(std::int32_t outpostID) const;
    // "outpost." and the ware of the first transport (server order) from the catalogue's first
    // outpost; "outpost.schnaps" when there is none, or when the catalogue lists no outposts.
    std::string GetFirstOutpostTag() const;
    // The catalogue's smallest outpost id above the highest outpost of the transports (0 without
    // transports); 0 when there is none.
    std::int32_t GetNextOutpostID() const;
    // The first boss sector of id 300, or null.
    const BossSector* GetHalloweenBossSector() const;
    // The text "map.region." followed by the region number.
    std::string GetRegionName(std::int32_t region) const;
};

void from_json(const engine::Json& json, Map::ActiveBattle& battle);
void from_json(const engine::Json& json, Map::Sector& sector);
void from_json(const engine::Json& json, Map::TransportSector& sector);
void from_json(const engine::Json& json, Map::OutpostSector& sector);
void from_json(const engine::Json& json, Map::BossSector& sector);
void from_json(const engine::Json& json, Map::Transport& transport);
// Lenient: a missing "version" leaves -1; a value that is no object, or a broken "version", gives
// an instance of version -1, which the hub ignores. Values that do not read are left out with one
// warning.
void from_json(const engine::Json& json, Map& model);

// The same straight from the text (engine/codec/JsonReaderFromTokens.h): the same model and log
// lines; false only at a fault of the text.
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map::ActiveBattle& battle);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map::Sector& sector);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map::TransportSector& sector);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map::OutpostSector& sector);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map::BossSector& sector);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map::Transport& transport);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Map& model);

// Every member the snapshot reads, "version" included: the written form that tells two readings
// apart.
void to_json(engine::Json& json, const Map::ActiveBattle& battle);
void to_json(engine::Json& json, const Map::Sector& sector);
void to_json(engine::Json& json, const Map::TransportSector& sector);
void to_json(engine::Json& json, const Map::OutpostSector& sector);
void to_json(engine::Json& json, const Map::BossSector& sector);
void to_json(engine::Json& json, const Map::Transport& transport);
void to_json(engine::Json& json, const Map& model);

} // namespace vorlApp::models
