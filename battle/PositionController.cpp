#include "battle/PositionController.h"

#include "battle/ABattleController.h"
#include "battle/UnitController.h"

namespace battle {

void PositionController::SetData(ABattleController* battleController, BattlePartyType type,
                                 const vorlApp::models::constants::UnitPosition& position)
{
    _battleController = battleController;
    _type = type;
    _position = position;
}

UnitController* PositionController::SetUnit(UnitTemplateType kind, BattleUnitModelPtr model, bool runToPosition)
{
    if (_unitModel)
        RemoveUnit();
    _unitModel = model;
    if (!_battleController || !model)
        return nullptr;
    UnitController* unit = _battleController->AddUnit(kind, *model);
    if (!unit)
        return nullptr;
    unit->SetData(this, model);
    if (runToPosition)
        unit->RunToCurrentPosition();
    else
        unit->SetWorldPosition(WorldPosition());
    return unit;
}

void PositionController::RemoveUnit()
{
    if (!_unitModel)
        return;
    if (_battleController)
        _battleController->RemoveUnit(*_unitModel);
    _unitModel.reset();
}

UnitController* PositionController::MoveUnitTo(PositionController& newPosition)
{
    if (!_unitModel || _unitModel->amount() <= 0)
        return nullptr;
    UnitController* unit = GetUnit();
    newPosition.SetUnitModel(_unitModel);
    if (unit)
        unit->ChangePosition(&newPosition, true);
    _unitModel.reset();
    return unit;
}

UnitController* PositionController::GetUnit() const
{
    if (!_unitModel || !_battleController)
        return nullptr;
    return _battleController->GetUnit(*_unitModel);
}

engine::Vector3 PositionController::WorldPosition() const
{
    return GetTransform().Position();
}

} // namespace battle
