/*
 * Maps names onto the two unit class objects and counts a class's units: those present, those in
 * recruitment and those still recruitable. The counting methods read the models anew on each call,
 * and the catalogue, not the town, decides which class a unit type belongs to. The maximum is
 * built from the other three counts. Sums run in 64 bits and are clamped to the int range on
 * return.
 */
#include "models/UnitClass.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "base/Errors.h"
#include "models/Localization.h"
#include "models/ModelReads.h"
#include "models/Models.h"
#include "models/constants/Lookup.h"

namespace vorlApp::models {
namespace {

using constants::At;
using constants::Loaded;

// Counts from the server are summed wide, so that no sum of them can overflow; a total beyond
// the int range is shown as the range's end.
int Clamped(std::int64_t sum)
{
    return static_cast<int>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

const UnitClass& UnitClass::FromString(std::string_view name)
{
    if (name == BATTLE._name)
        return BATTLE;
    if (name == DEFENSE._name)
        return DEFENSE;
    throw ArgumentException(fmt::format("name = {}", name));
}

const UnitClass& UnitClass::FromBuildingType(std::string_view name)
{
    if (name == "barracks")
        return BATTLE;
    if (name == "defense")
        return DEFENSE;
    throw ArgumentException(fmt::format("name = {}", name));
}

std::string UnitClass::GetTitle() const
{
    return Localization::Get(_titleID);
}

Constants::Unit UnitClass::GetFirstUnit() const
{
    auto con = Loaded(Models::con(), "con");
    const auto& units = *this == BATTLE ? con->battleUnits() : con->defenseUnits();
    if (units.empty())
        throw KeyNotFoundException(fmt::format("con has no unit of the class {}", _name));
    // The caller gets a copy, so the result does not depend on the catalogue staying loaded.
    return units.front();
}

int UnitClass::GetRecruitableUnitCount() const
{
    return reads::RecruitableUnits(_name);
}

int UnitClass::GetUnitCount() const
{
    auto con = Loaded(Models::con(), "con");
    std::int64_t sum = 0;
    for (const auto& [type, count] : reads::TownUnits()) {
        if (At(con->units, type, "con.units").clazz == _name)
            sum += count;
    }
    return Clamped(sum);
}

int UnitClass::GetNextUnitCount() const
{
    std::int64_t sum = 0;
    for (const auto& job : reads::TownJobs()) {
        // A job for 10 units with 4 completed adds 6. Widening num first keeps the subtraction
        // itself from overflowing.
        if (job.clazz == _nextClass)
            sum += std::int64_t(job.num) - job.completed;
    }
    return Clamped(sum);
}

const Town::NextEntry* UnitClass::GetNext() const
{
    auto town = Models::town();
    return town ? town->GetNext(_nextClass) : nullptr;
}

int UnitClass::GetMaxUnitCount() const
{
    // Widening the first count makes both additions 64-bit, so three counts near the int limit
    // clamp instead of overflowing. With 20 present, 5 recruitable and 6 in recruitment the result
    // is 31.
    return Clamped(std::int64_t(GetUnitCount()) + GetRecruitableUnitCount() + GetNextUnitCount());
}

} // namespace vorlApp::models
