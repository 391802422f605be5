/*
 * Ties a slot's stack to the actor the location keeps for it. The slot stores only the model and
 * asks the location for the actor whenever it needs it. SetData must therefore come before
 * SetUnit, or the slot holds a stack without an actor.
 */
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
    // Stored before the checks, so the slot counts as occupied even if no actor can be made; a
    // null model leaves it empty.
    _unitModel = model;
    if (!_battleController || !model)
        return nullptr;
    UnitController* unit = _battleController->AddUnit(kind, *model);
    if (!unit)
        return nullptr;
    // The actor has to know its slot before it is told to run to it.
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
    // Only the model is let go: RemoveUnit would also take away the actor that is now running to
    // the new slot.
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

UnitController* PositionController::PlaceOwnUnits(const std::string& unitType, int n, scene::ACameraController* camera)
{
    if (const BattleUnitModelPtr& current = unitModel()) {
        if (n <= 0) {
            RemoveUnit();
            return nullptr;
        }
        if (current->type == unitType) {
            // Null here means no new actor; the standing one keeps its place.
            current->SetAmount(n);
            return nullptr;
        }
        RemoveUnit();
    }
    if (n <= 0)
        return nullptr;
    UnitController* unit = SetUnit(UnitTemplateType::PLAYER, std::make_shared<BattleUnitModel>(BattlePartyType::OWN, unitType, n), true);
    if (!unit)
        return nullptr;
    if (camera)
        unit->RotateUiToCamera(*camera);
    unit->SetRotationToTargetPosition();
    unit->RunToCurrentPosition();
    return unit;
}

} // namespace battle
