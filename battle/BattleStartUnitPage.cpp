#include "battle/BattleStartUnitPage.h"

#include "battle/BattleStartController.h"
#include "battle/StartPositionController.h"

namespace battle {

void BattleStartUnitPage::SetData(BattleStartController* controller, StartPositionController* slot, int maxSettableUnits)
{
    _controller = controller;
    Fill(slot, maxSettableUnits, EmptySlotStart::AtMaximum);
}

bool BattleStartUnitPage::IsTypeAssigned(const std::string& unitType) const
{
    return !_controller || _controller->IsTypeAssigned(unitType);
}

void BattleStartUnitPage::Submit(PositionController& slot, const std::string& unitType, int unitNumber)
{
    if (_controller)
        _controller->OnUnitPageSubmit(slot, unitType, unitNumber);
}

} // namespace battle
