#pragma once

#include <string>
#include <string_view>

#include "models/Constants.h"
#include "models/Town.h"

namespace vorlApp::models {

// The two classes of units: battle units, recruited in the barracks to attack, and defense units,
// recruited for the town's defense. Answers the counting questions about a class from the current
// town and rules catalogue at the moment of the call.
class UnitClass {
public:
    static const UnitClass BATTLE;
    static const UnitClass DEFENSE;

    // "battle" gives BATTLE, "defense" DEFENSE; any other name is an argument error "name = " + name.
    static const UnitClass& FromString(std::string_view name);
    // The building "barracks" gives BATTLE, "defense" DEFENSE; any other is the same argument error.
    static const UnitClass& FromBuildingType(std::string_view name);

    // The class name, which is the `clazz` of its units and its key in the town's recruitable units.
    std::string ToString() const { return std::string(_name); }
    std::string GetTitle() const;
    // The first unit of the class in the current catalogue's ordered unit list.
    Constants::Unit GetFirstUnit() const;

    // Units of the class the town can still recruit.
    int GetRecruitableUnitCount() const;
    // Units of the class in the town now.
    int GetUnitCount() const;
    // Units of the class still being recruited: over the class's jobs, units not yet completed.
    int GetNextUnitCount() const;
    // The class's running recruitment job in the current town, the first in the server's order;
    // none when nothing is recruited or no town is loaded. Valid until the town is replaced.
    const Town::NextEntry* GetNext() const;
    // The sum of the three counts above.
    int GetMaxUnitCount() const;

    bool operator==(const UnitClass& other) const { return _name == other._name; }

private:
    constexpr UnitClass(std::string_view name, std::string_view nextClass, std::string_view titleID)
        : _name(name), _nextClass(nextClass), _titleID(titleID)
    {
    }

    std::string_view _name;
    // The job class of its recruitment jobs.
    std::string_view _nextClass;
    std::string_view _titleID;
};

inline constexpr UnitClass UnitClass::BATTLE{"battle", "unitBattle", "title.offense"};
inline constexpr UnitClass UnitClass::DEFENSE{"defense", "unitDefense", "title.defense"};

} // namespace vorlApp::models
