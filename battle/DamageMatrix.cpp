/*
 * Compares one unit type with all types of the opposite class and hands the results to the icons.
 * A first pass collects the ratios and their range, and a second fills the cells, since a cell's
 * colour needs the final range. Without loaded rules the cells stay as they were.
 */
#include "battle/DamageMatrix.h"

#include <map>
#include <optional>
#include <string>

#include "battle/DamageMatrixIcon.h"
#include "models/Constants.h"
#include "models/Models.h"

namespace battle {

void DamageMatrix::ShowWith(const vorlApp::models::constants::Unit& unit)
{
    auto con = vorlApp::models::Models::con();
    if (!con)
        return;
    const bool battleUnit = unit.clazz == "battle";
    const std::vector<vorlApp::models::constants::Unit>& others = battleUnit ? con->defenseUnits() : con->battleUnits();
    // A power of 0 or none makes no ratio: that cell is left out of min and max.
    std::map<std::string, std::optional<float>> ratios;
    // Starting both at 1 keeps an even match inside the range, even if all ratios lie on one side
    // of it.
    float min = 1;
    float max = 1;
    for (const auto& other : others) {
        const int* mine = unit.power.Find(other.type);
        const int* theirs = other.power.Find(unit.type);
        if (!mine || !theirs || *mine == 0 || *theirs == 0) {
            ratios[other.type] = std::nullopt;
            continue;
        }
        // A power of 30 against 20 gives 1.5, in favour of the chosen unit.
        const float ratio = static_cast<float>(*mine) / static_cast<float>(*theirs);
        ratios[other.type] = ratio;
        min = std::min(min, ratio);
        max = std::max(max, ratio);
    }
    for (const auto& icon : icons) {
        if (!icon)
            continue;
        std::string key = icon->unitType;
        // Cells are keyed by battle unit type, so for a battle unit each key is swapped for its
        // paired defence type.
        if (battleUnit)
            if (const std::string* pair = vorlApp::models::Constants::battleUnit2defenseUnit().Find(key))
                key = *pair;
        if (const vorlApp::models::constants::Unit* shown = con->units.Find(key))
            icon->SetPicture(shown->typeIcon);
        auto found = ratios.find(key);
        if (found == ratios.end() || !found->second)
            icon->SetMissing();
        else
            icon->SetRatio(*found->second, min, max);
    }
}

} // namespace battle
