/*
 * Connects the general unit page to the defense setup, which tells it the types in use and
 * receives the player's choice.
 */
#include "battle/BattleDefenseUnitPage.h"

#include "battle/BattleDefenseController.h"
#include "battle/DefensePositionController.h"

namespace battle {

void BattleDefenseUnitPage::SetData(BattleDefenseController* controller, DefensePositionController* slot, int maxUnits)
{
    _controller = controller;
    Fill(slot, maxUnits, EmptySlotStart::AtMinimum);
}

bool BattleDefenseUnitPage::IsTypeAssigned(const std::string& unitType) const
{
    // With the setup gone, each type is reported as assigned, so none passes as free.
    return !_controller || _controller->IsTypeAssigned(unitType);
}

void BattleDefenseUnitPage::Submit(PositionController& slot, const std::string& unitType, int unitNumber)
{
    if (_controller)
        _controller->OnUnitPageSubmit(slot, unitType, unitNumber);
}

} // namespace battle
