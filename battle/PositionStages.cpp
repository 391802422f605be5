/*
 * Moves one side's stacks through three parallel lists of slots, matched by index. SetData binds
 * the slots to the rules, Switch carries the stacks to another stage, and the queries look at the
 * current stage alone. These queries and Switch go through GetByIndex, so they throw while any
 * stage is empty; Clear and SetData do not.
 */
#include "battle/PositionStages.h"

#include <stdexcept>
#include <string>

#include "battle/PositionController.h"
#include "battle/UnitController.h"

namespace battle {

void PositionStages::Clear()
{
    currentStageIndex = 0;
    for (const Stage* stage : {&stage0, &stage1, &stage2})
        for (const auto& slot : *stage)
            if (slot)
                slot->RemoveUnit();
}

void PositionStages::SetData(ABattleController* battleController, BattlePartyType type,
                             const std::vector<vorlApp::models::constants::UnitPosition>& positions)
{
    // With 6 slots in stage0 and 4 positions, at most slots 0 to 3 of each stage are bound.
    for (std::size_t i = 0; i < stage0.size() && i < positions.size(); ++i)
        for (Stage* stage : {&stage0, &stage1, &stage2})
            if (i < stage->size() && (*stage)[i])
                (*stage)[i]->SetData(battleController, type, positions[i]);
}

const PositionStages::Stage& PositionStages::GetByIndex(int stageIndex) const
{
    if (stageIndex < 0 || stageIndex > 2)
        throw std::out_of_range("stage index has to be between (inclusive) 0 and 2");
    if (stage0.empty() || stage1.empty() || stage2.empty())
        throw std::logic_error("not all stages are set - stage0 = " + std::to_string(stage0.size()) + ", stage1 = " + std::to_string(stage1.size())
                               + ", stage2 = " + std::to_string(stage2.size()));
    return stageIndex == 0 ? stage0 : stageIndex == 1 ? stage1 : stage2;
}

void PositionStages::Switch(int stageIndex)
{
    // Both lookups come before the first move, so a bad index throws with every stack still in
    // place.
    const Stage& from = Current();
    const Stage& to = GetByIndex(stageIndex);
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        if (!from[i] || !to[i])
            continue;
        // Amounts of 5, 0 and 3 move slots 0 and 2; the beaten stack stays on the old stage.
        if (UnitController* moved = from[i]->MoveUnitTo(*to[i].Get()))
            moved->RunToCurrentPosition();
    }
    currentStageIndex = stageIndex;
}

std::vector<UnitController*> PositionStages::CurrentUnits() const
{
    // Checks no amounts, so a beaten stack's actor is included, unlike in AnyStanding.
    std::vector<UnitController*> units;
    for (const auto& slot : Current())
        if (slot && slot->unitModel())
            if (UnitController* unit = slot->GetUnit())
                units.push_back(unit);
    return units;
}

bool PositionStages::AnyStanding() const
{
    for (const auto& slot : Current())
        if (slot && slot->unitModel() && slot->unitModel()->amount() > 0)
            return true;
    return false;
}

bool PositionStages::AnyRunning() const
{
    for (UnitController* unit : CurrentUnits())
        if (unit->running())
            return true;
    return false;
}

} // namespace battle
