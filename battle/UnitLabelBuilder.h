#pragma once

#include "battle/BattleUnitModel.h"
#include "engine/scene/Prefab.h"

namespace battle {

// The templates of the floating unit labels (one per side's colours) and of their damage popups.
class UnitLabelBuilder {
public:
    static engine::Prefab Label(bool attacker);
    static engine::Prefab Damage();
};

} // namespace battle
