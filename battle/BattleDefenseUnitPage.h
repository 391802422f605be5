#pragma once

#include "battle/ABattleUnitPage.h"

namespace battle {

class BattleDefenseController;
class DefensePositionController;

// The window page "battleDefenseUnit": which defense unit type and how many stand on one slot of
// the town's defense. An empty slot's slider starts at one unit.
class BattleDefenseUnitPage final : public ABattleUnitPage {
public:
    static constexpr const char* TAG = "battleDefenseUnit";
    static constexpr const char* TYPE_NAME = "BattleDefenseUnitPage";

    void SetData(BattleDefenseController* controller, DefensePositionController* slot, int maxUnits);

protected:
    bool IsTypeAssigned(const std::string& unitType) const override;
    void Submit(PositionController& slot, const std::string& unitType, int unitNumber) override;

private:
    engine::WeakRef<BattleDefenseController> _controller;
};

} // namespace battle
