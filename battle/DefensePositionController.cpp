/*
 * Keeps a defense slot's bonus plate in step with its stack: the base class does the work on stack
 * and actor, then each override shows or hides the plate.
 */
#include "battle/DefensePositionController.h"

#include "battle/BattleDefenseController.h"
#include "battle/StartPositionController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace battle {

void DefensePositionController::SetData(BattleDefenseController& controller, BattlePartyType type,
                                        const vorlApp::models::constants::UnitPosition& position)
{
    _controller = &controller;
    PositionController::SetData(controller.locationController(), type, position);
    if (bonusText)
        bonusText->SetText(StartPositionController::BonusText(position.effectValue));
    ShowPlate(!unitModel());
}

UnitController* DefensePositionController::SetUnit(UnitTemplateType kind, BattleUnitModelPtr model, bool runToPosition)
{
    // The base may call the overridden RemoveUnit for the old stack, which shows the plate, so
    // hiding it has to come after.
    UnitController* unit = PositionController::SetUnit(kind, std::move(model), runToPosition);
    ShowPlate(false);
    return unit;
}

void DefensePositionController::RemoveUnit()
{
    PositionController::RemoveUnit();
    ShowPlate(true);
}

void DefensePositionController::OnPointerClick(engine::PointerEventData&)
{
    // Clicks do nothing until SetData has stored the controller.
    if (_controller)
        _controller->OpenBattleDefenceUnitPage(*this);
}

void DefensePositionController::ShowPlate(bool shown)
{
    if (bonusPlate)
        bonusPlate->SetActive(shown);
}

} // namespace battle
