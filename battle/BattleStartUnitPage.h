#pragma once

#include "battle/ABattleUnitPage.h"

namespace battle {

class BattleStartController;
class StartPositionController;

// The window page "battleStartUnit": which unit type and how many stand on one own slot of the
// attack setup, with the slot's cover bonus and how the chosen type fares against the defence.
class BattleStartUnitPage final : public ABattleUnitPage {
public:
    static constexpr const char* TAG = "battleStartUnit";
    static constexpr const char* TYPE_NAME = "BattleStartUnitPage";

    // An empty slot offers all free units.
    void SetData(BattleStartController* controller, StartPositionController* slot, int maxSettableUnits);

protected:
    bool IsTypeAssigned(const std::string& unitType) const override;
    void Submit(PositionController& slot, const std::string& unitType, int unitNumber) override;

private:
    engine::WeakRef<BattleStartController> _controller;
};

} // namespace battle
