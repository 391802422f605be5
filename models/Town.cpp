/*
 * Answers questions about the town from its snapshot and maps that snapshot to and from JSON. One
 * member list per record drives the parsed reader, the token reader and the writer, so all three
 * use the same names. Running jobs share the table `next` and are told apart by class; unit
 * counts, job prices and upgrade checks search it on each call. Several methods take the constants
 * or the current town from Models instead of this object, so those models must be loaded first.
 */
#include "models/Town.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "base/ServerClock.h"
#include "engine/codec/JsonReader.h"
#include "engine/codec/JsonReaderFromTokens.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "models/CoinPrice.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/ModelReads.h"
#include "models/NextModelManager.h"
#include "models/SnapshotMembers.h"
#include "models/constants/Lookup.h"

namespace vorlApp::models {
namespace {

// Goes through unsigned arithmetic because signed overflow is undefined: 2147483647 + 1 gives
// -2147483648.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Halves to even (the rounding mode in force is the default, to nearest), within the int32 range.
std::int32_t RoundHalfToEven(float value)
{
    // 2.5 becomes 2 and 3.5 becomes 4.
    float rounded = std::nearbyint(value);
    if (std::isnan(rounded))
        return 0;
    if (rounded <= float(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    // The int32 maximum has no exact float and becomes 2147483648 here. The comparison must
    // therefore include equality, as casting that value to int32 would be undefined.
    if (rounded >= float(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(rounded);
}

using constants::At;
using constants::Loaded;

std::string BuildingKey(std::string_view type, std::string_view suffix)
{
    return fmt::format("building.{}.{}", type, suffix);
}


constexpr std::string_view MODEL_NAME = "town";

// The generic first parameter lets one list serve a mutable building when reading and a const one
// when writing. A field added here takes part in both.
constexpr auto BUILDING_MEMBERS = [](auto& building, auto&& member) {
    member("type", building.type);
    member("level", building.level);
    member("upgradeDuration", building.upgradeDuration);
    member("upgradeCosts", building.upgradeCosts);
    member("buildingRequirements", building.buildingRequirements);
    member("energy", building.energy);
    member("primaryEffect", building.primaryEffect);
    member("nextPrimaryEffect", building.nextPrimaryEffect);
};

constexpr auto NEXT_MEMBERS = [](auto& entry, auto&& member) {
    member("nextID", entry.nextID);
    member("clazz", entry.clazz);
    member("type", entry.type);
    member("num", entry.num);
    member("total", entry.total);
    member("dtStart", entry.dtStart);
    member("dtEnd", entry.dtEnd);
    member("completed", entry.completed);
};

constexpr auto TRAINING_MEMBERS = [](auto& training, auto&& member) {
    member("power", training.power);
    member("health", training.health);
    member("medEvac", training.medEvac);
};

// The version is not listed, since the snapshot readers set it separately and to_json adds it
// itself.
constexpr auto MEMBERS = [](auto& model, auto&& member) {
    member("townID", model.townID);
    member("buildings", model.buildings);
    member("units", model.units);
    member("defensePositions", model.defensePositions);
    member("defenseBoosters", model.defenseBoosters);
    member("recruitableUnits", model.recruitableUnits);
    member("next", model.next);
    member("wares", model.wares);
    member("maxWares", model.maxWares);
    member("maxProduction", model.maxProduction);
    member("training", model.training);
};

} // namespace

// Returns a copy, so the result does not depend on the constants model staying loaded.
Constants::Building Town::Building::GetCon() const
{
    return At(Loaded(Models::con(), "con")->buildings, type, "con.buildings");
}

// Searches the current town model, which need not be the one this building came from, and the
// pointer belongs to that model. Without a town the building counts as having no job.
const Town::NextEntry* Town::Building::GetNext() const
{
    auto town = Models::town();
    return town ? town->GetNextBuilding(type) : nullptr;
}

std::string Town::Building::GetName() const
{
    return Localization::Get(BuildingKey(type, "name"));
}

std::string Town::Building::GetDescription() const
{
    return Localization::Get(BuildingKey(type, "info"));
}

std::string Town::Building::GetPrimaryEffect() const
{
    std::string value = engine::Culture::Current().FormatNumber(double(primaryEffect), "N0");
    return Localization::Get(BuildingKey(type, "effect"), {"value", value});
}

Picture Town::Building::GetProductionIcon() const
{
    return GetCon().primaryEffectIcon;
}

std::string Town::Building::GetPrimaryEffectGain() const
{
    // An effect of 120 now and 150 at the next level gives "+30"; the plus sign is fixed text.
    float gain = nextPrimaryEffect - primaryEffect;
    std::string value = "+" + engine::Culture::Current().FormatNumber(double(gain), "N0");
    return Localization::Get(BuildingKey(type, "effectGain"), {"value", value});
}

std::int32_t Town::NextEntry::GetCompletionCoins() const
{
    // The difference shrinks as the server clock runs and is negative once dtEnd has passed; it is
    // not clamped here.
    return CoinPrice::ForTime(engine::ToSeconds(dtEnd - core::ServerClock::Now()));
}

std::int32_t Town::NextEntry::GetNumLeft() const
{
    return WrappingSubtract(num, completed);
}

std::int32_t Town::UnitTraining::total() const
{
    return WrappingAdd(WrappingAdd(power, health), medEvac);
}

// Takes the unfinished part of the unit job off the stored counts. With 50 units stored, a total
// of 10 and 4 completed, the change is -6 and the result 44. The work is done on a copy, so
// `units` keeps the snapshot's numbers, and only the first job of the class is considered.
Town::Counts Town::GetUnits() const
{
    const NextEntry* job = GetNext(JOB_UNIT_BATTLE);
    if (!job)
        return units;
    Counts counts = units;
    std::int32_t change = WrappingSubtract(job->completed, job->total);
    // A type absent from the counts is treated as zero and gets the change itself as its count.
    if (std::int32_t* count = counts.Find(job->type))
        *count = WrappingAdd(*count, change);
    else
        counts.InsertOrAssign(job->type, change);
    return counts;
}

// The first match in table order wins. The pointer leads into `next` and holds only as long as
// that entry does.
const Town::NextEntry* Town::GetNext(std::string_view nextClass) const
{
    for (const auto& [id, job] : next)
        if (job.clazz == nextClass)
            return &job;
    return nullptr;
}

const Town::NextEntry* Town::GetNextBuilding(std::string_view buildingType) const
{
    for (const auto& [id, job] : next)
        if (job.clazz == JOB_BUILDING && job.type == buildingType)
            return &job;
    return nullptr;
}

std::int32_t Town::GetNextBuildingCount() const
{
    std::int32_t count = 0;
    for (const auto& [id, job] : next)
        count += job.clazz == JOB_BUILDING ? 1 : 0;
    return count;
}

// Gives the price of one more building job, which is 0 while a free slot remains. With "jobExtra"
// there are two free slots: one running job still gives 0, and two give nextJobCoins.
std::int32_t Town::GetJobCoins() const
{
    std::int32_t freeJobs = reads::OwnsPremiumItem("jobExtra") ? 2 : 1;
    if (GetNextBuildingCount() < freeJobs)
        return 0;
    return Loaded(Models::con(), "con")->game.nextJobCoins;
}

float Town::GetEnergyLevel() const
{
    // 64-bit sums: energy values are the server's, and no sum of int32 values overflows these.
    std::int64_t produced = 0;
    std::int64_t consumed = 0;
    // Negative energy is consumption, and subtracting it keeps that sum positive. Values of 30,
    // -20 and -40 give 30 / 60, a level of 0.5.
    for (const auto& [type, building] : buildings) {
        if (building.energy >= 0)
            produced += building.energy;
        else
            consumed -= building.energy;
    }
    // Produced is at least 0, so consumed is above 0 in this branch and the division is sound. A
    // surplus, a balance or a town without buildings gives 1.
    if (produced < consumed)
        return float(produced) / float(consumed);
    return 1.0f;
}

bool Town::IsStorageFull(std::string_view resource) const
{
    return wares[resource] >= maxWares[resource];
}

// Covers the level limit, the required buildings and a job already running for this type. Costs
// are not part of it; HasSufficientWaresToUpgrade checks them. A required building exactly at its
// minimum level is enough.
bool Town::MayUpgrade(const Building& building) const
{
    if (building.level >= building.GetCon().maxLevel)
        return false;
    for (const auto& [type, minimum] : building.buildingRequirements) {
        if (At(buildings, type, "town.buildings").level < minimum)
            return false;
    }
    return building.GetNext() == nullptr;
}

// Compares with the wares of the current town model, whereas HasSufficientWares uses those of this
// object.
bool Town::HasSufficientWaresToUpgrade(const Building& building) const
{
    return building.upgradeCosts <= Loaded(Models::town(), "town")->wares;
}

bool Town::HasSufficientWares(const types::Ware& ware) const
{
    return ware <= wares;
}

std::int32_t Town::trainingPointsTotal() const
{
    auto town = Loaded(Models::town(), "town");
    // The gym's primary effect is the number of points to give out; an effect of 12.5 yields 12.
    return RoundHalfToEven(At(town->buildings, "gym", "town.buildings").primaryEffect);
}

std::int32_t Town::trainingPointsSpent() const
{
    std::int32_t spent = 0;
    for (const auto& [type, points] : training)
        spent = WrappingAdd(spent, points.total());
    return spent;
}

// The total comes from the current town model and the spent points from this object, so the two
// match only when called on the current town. A total of 10 with 12 spent gives -2.
std::int32_t Town::trainingPointsFree() const
{
    return WrappingSubtract(trainingPointsTotal(), trainingPointsSpent());
}

// Tests each entry by itself instead of the sum, where a negative entry could cancel out a
// positive one.
bool Town::HasTrainingPointsSpent() const
{
    for (const auto& [type, points] : training)
        if (points.total() > 0)
            return true;
    return false;
}

// Hands out a mutable entry, so a change through the pointer alters this town in place.
Town::NextEntry* Town::FindNext(std::int32_t nextID)
{
    return next.Find(nextID);
}

void from_json(const engine::Json& json, Town::Building& building)
{
    engine::ReadMemberList(json, building, BUILDING_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Town::Building& building)
{
    return engine::ReadRecordFromTokens(reader, first, building, BUILDING_MEMBERS);
}

void to_json(engine::Json& json, const Town::Building& building)
{
    engine::WriteMemberList(json, building, BUILDING_MEMBERS);
}

void from_json(const engine::Json& json, Town::NextEntry& entry)
{
    engine::ReadMemberList(json, entry, NEXT_MEMBERS);
    // Must follow the member list, because the class decides whether the update runs and the
    // update works on the filled entry. GetUnits later relies on the `completed` of such jobs.
    if (entry.clazz == Town::JOB_UNIT_BATTLE)
        NextModelManager::UpdateCompleted(entry);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Town::NextEntry& entry)
{
    // A fault in the text returns before the update, so a half-read entry is never passed on.
    // After a good read the step matches from_json, which keeps both paths giving the same job.
    if (!engine::ReadRecordFromTokens(reader, first, entry, NEXT_MEMBERS))
        return false;
    if (entry.clazz == Town::JOB_UNIT_BATTLE)
        NextModelManager::UpdateCompleted(entry);
    return true;
}

void to_json(engine::Json& json, const Town::NextEntry& entry)
{
    engine::WriteMemberList(json, entry, NEXT_MEMBERS);
}

void from_json(const engine::Json& json, Town::UnitTraining& training)
{
    engine::ReadMemberList(json, training, TRAINING_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Town::UnitTraining& training)
{
    return engine::ReadRecordFromTokens(reader, first, training, TRAINING_MEMBERS);
}

void to_json(engine::Json& json, const Town::UnitTraining& training)
{
    engine::WriteMemberList(json, training, TRAINING_MEMBERS);
}

void from_json(const engine::Json& json, Town& model)
{
    ReadSnapshotMembers(json, model, MODEL_NAME, MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Town& model)
{
    return ReadSnapshotMembersFromTokens(reader, first, model, MODEL_NAME, MEMBERS);
}

void to_json(engine::Json& json, const Town& model)
{
    engine::WriteMemberList(json, model, MEMBERS);
    // Without this line a written town would read back with version -1.
    json["version"] = model.version;
}

} // namespace vorlApp::models
