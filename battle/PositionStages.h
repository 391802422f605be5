#pragma once

#include <vector>

#include "battle/BattleUnitModel.h"
#include "engine/scene/WeakRef.h"
#include "models/constants/UnitPosition.h"

namespace battle {

class ABattleController;
class PositionController;
class UnitController;

// The three formations of one side of a playback: slot i of every stage stands for the same
// formation place, further forward from stage to stage. Stacks move forward, never back.
class PositionStages {
public:
    using Stage = std::vector<engine::WeakRef<PositionController>>;

    Stage stage0;
    Stage stage1;
    Stage stage2;
    int currentStageIndex = 0;

    void Clear();
    void SetData(ABattleController* battleController, BattlePartyType type, const std::vector<vorlApp::models::constants::UnitPosition>& positions);
    // Throws std::out_of_range for an index outside 0 to 2 and std::logic_error when a stage is
    // missing.
    const Stage& GetByIndex(int stageIndex) const;
    const Stage& Current() const { return GetByIndex(currentStageIndex); }
    // Every stack with units left moves to its place on that stage, its actor running there.
    void Switch(int stageIndex);
    // The actors of the current stage's occupied slots, in slot order.
    std::vector<UnitController*> CurrentUnits() const;
    // A slot of the current stage holds a stack with units left.
    bool AnyStanding() const;
    bool AnyRunning() const;
};

} // namespace battle
