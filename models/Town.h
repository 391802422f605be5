#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/codec/JsonTokenReader.h"
#include "engine/codec/OrderedMap.h"
#include "engine/platform/Time.h"
#include "models/ChangeEventSource.h"
#include "models/constants/Building.h"
#include "models/types/Ware.h"

namespace vorlApp::models {

// The player's own town as the server sends it (answer member "town"): buildings with their next
// upgrade, units and defense set-up, running jobs, stocks with their limits, production and unit
// training, with the small rules the town pages ask. Maps keep the server's order: "the first job"
// is the first the server listed.
//
// Operations marked "current" read Models::town() rather than the instance they are called on.
class Town : public ChangeEventSource<Town> {
public:
    using Counts = engine::OrderedMap<std::string, std::int32_t>;

    struct NextEntry;

    struct Building {
        // Key into the catalogue's buildings and the text keys.
        std::string type;
        // 0 = not built yet.
        std::int32_t level = 0;
        // Seconds the next upgrade takes.
        std::int32_t upgradeDuration = 0;
        types::Ware upgradeCosts;
        // Minimum level of other building types for the next upgrade.
        Counts buildingRequirements;
        // Positive produces, negative consumes.
        std::int32_t energy = 0;
        // The main effect at this level (training points for the "gym") and at the next.
        float primaryEffect = 0;
        float nextPrimaryEffect = 0;

        // The catalogue's rules of this type; KeyNotFoundException when it has none.
        constants::Building GetCon() const;
        // The running upgrade of this type in the current town, or null.
        const NextEntry* GetNext() const;
        // Texts "building.<type>.name", ".info", ".effect" (value = the effect, "N0") and
        // ".effectGain" (value = "+" and the gain to the next level, "N0").
        std::string GetName() const;
        std::string GetDescription() const;
        std::string GetPrimaryEffect() const;
        std::string GetPrimaryEffectGain() const;
        // The rules entry's effect picture (none until the sprite registry has loaded).
        Picture GetProductionIcon() const;
    };

    // One running job: an upgrade ("building") or a recruitment ("unitBattle", "unitDefense").
    struct NextEntry {
        std::int32_t nextID = 0;
        std::string clazz;
        // Building type of an upgrade, unit type of a recruitment.
        std::string type;
        // Units the recruitment produces; for an upgrade the number the jobs list shows.
        std::int32_t num = 0;
        // The job's total as the server counts it.
        std::int32_t total = 0;
        engine::DateTime dtStart{};
        engine::DateTime dtEnd{};
        // Units already done. For a "unitBattle" job the client keeps it current from the server
        // clock (NextModelManager); for the others it is what the server sent.
        std::int32_t completed = 0;

        // Coins to finish now, for the time from the server clock to dtEnd.
        std::int32_t GetCompletionCoins() const;
        std::int32_t GetNumLeft() const;
    };

    // Skill points trained into one unit type.
    class UnitTraining {
    public:
        UnitTraining() = default;
        UnitTraining(std::int32_t power, std::int32_t health, std::int32_t medEvac)
            : power(power), health(health), medEvac(medEvac)
        {
        }

        std::int32_t power = 0;
        std::int32_t health = 0;
        std::int32_t medEvac = 0;

        std::int32_t total() const;
        UnitTraining Clone() const { return *this; }
        // False for none.
        bool Equals(const UnitTraining* other) const { return other && *this == *other; }
        bool operator==(const UnitTraining&) const = default;
    };

    static constexpr std::string_view JOB_BUILDING = "building";
    static constexpr std::string_view JOB_UNIT_BATTLE = "unitBattle";

    std::int32_t townID = 0;
    // By building type; a listed type that is not built yet has level 0.
    engine::OrderedMap<std::string, Building> buildings;
    Counts units;
    // Defense position of each defense unit type.
    Counts defensePositions;
    std::vector<std::string> defenseBoosters;
    // Units that can still be recruited, by unit class name ("battle", "defense").
    Counts recruitableUnits;
    // Running jobs by their nextID.
    engine::OrderedMap<std::int32_t, NextEntry> next;
    types::Ware wares;
    types::Ware maxWares;
    // Production per hour per resource name at full energy.
    engine::OrderedMap<std::string, double> maxProduction;
    engine::OrderedMap<std::string, UnitTraining> training;

    Models::Types type() const override { return Models::Types::town; }

    // Unit counts by type right now: `units`, with the type of a running "unitBattle" job changed
    // by its completed - total (entered with that value when absent). `units` stays as it is.
    Counts GetUnits() const;
    // The first job of `next` (server order) of that class, or null.
    const NextEntry* GetNext(std::string_view nextClass) const;
    const NextEntry* GetNextBuilding(std::string_view buildingType) const;
    std::int32_t GetNextBuildingCount() const;
    // Coins for starting one more building job now: 0 while a parallel slot is free (one, two with
    // the premium item "jobExtra"), else the catalogue's nextJobCoins.
    std::int32_t GetJobCoins() const;
    // Produced over consumed energy, 1 when production covers consumption (also when both are 0).
    float GetEnergyLevel() const;
    // wares[resource] >= maxWares[resource]; ArgumentException for an unknown resource.
    bool IsStorageFull(std::string_view resource) const;
    // Below the catalogue's maxLevel, every requirement met in this town, and no upgrade of the type
    // running (current). KeyNotFoundException for a type that the catalogue or this town lacks.
    bool MayUpgrade(const Building& building) const;
    // The upgrade costs are covered by the current town's wares.
    bool HasSufficientWaresToUpgrade(const Building& building) const;
    bool HasSufficientWares(const types::Ware& ware) const;
    // The current town's "gym" effect rounded to the nearest integer, halves to even.
    // KeyNotFoundException without a gym.
    std::int32_t trainingPointsTotal() const;
    // Power + health + medEvac over all of `training`.
    std::int32_t trainingPointsSpent() const;
    std::int32_t trainingPointsFree() const;
    bool HasTrainingPointsSpent() const;

    // The job of that id, for the job-progress manager's local adjustment.
    NextEntry* FindNext(std::int32_t nextID);
};

void from_json(const engine::Json& json, Town::Building& building);
// A "unitBattle" job gets its completed count from the server clock as soon as it is read.
void from_json(const engine::Json& json, Town::NextEntry& entry);
void from_json(const engine::Json& json, Town::UnitTraining& training);
// Lenient: a missing "version" leaves -1; a value that is no object, or a broken "version", gives
// an instance of version -1, which the hub ignores. Values that do not read are left out with one
// warning.
void from_json(const engine::Json& json, Town& model);

// The same straight from the text (engine/codec/JsonReaderFromTokens.h): the same model and log
// lines; false only at a fault of the text.
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Town::Building& building);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Town::NextEntry& entry);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Town::UnitTraining& training);
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Town& model);

// Every member the snapshot reads, "version" included: the written form that tells two readings
// apart.
void to_json(engine::Json& json, const Town::Building& building);
void to_json(engine::Json& json, const Town::NextEntry& entry);
void to_json(engine::Json& json, const Town::UnitTraining& training);
void to_json(engine::Json& json, const Town& model);

} // namespace vorlApp::models
