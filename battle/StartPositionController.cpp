/*
 * Adds a bonus plate and a tap to a battle position. The base class handles the position and its
 * unit; the overrides here call it first and then set the plate, so every change of unit should go
 * through them.
 */
#include "battle/StartPositionController.h"

#include "base/PlayerCulture.h"
#include "battle/BattleStartController.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace battle {

// An effect value of 12.5 reads "+12.5%" in a culture with a decimal point.
std::string StartPositionController::BonusText(double effectValue)
{
    return "+" + vorlApp::core::PlayerCulture::Current().FormatNumber(effectValue, "G") + "%";
}

void StartPositionController::SetData(BattleStartController& controller, BattlePartyType type,
                                      const vorlApp::models::constants::UnitPosition& position)
{
    // Kept as a plain pointer without ownership, so the controller has to outlive this slot's
    // taps.
    _controller = &controller;
    PositionController::SetData(controller.locationController(), type, position);
    if (bonusText)
        bonusText->SetText(BonusText(position.effectValue));
    ShowPlate(true);
}

UnitController* StartPositionController::SetUnit(UnitTemplateType kind, BattleUnitModelPtr model, bool runToPosition)
{
    UnitController* unit = PositionController::SetUnit(kind, std::move(model), runToPosition);
    ShowPlate(false);
    return unit;
}

void StartPositionController::RemoveUnit()
{
    PositionController::RemoveUnit();
    ShowPlate(true);
}

void StartPositionController::OnPointerClick(engine::PointerEventData&)
{
    // Until SetData has given a controller, a tap does nothing. Occupied slots react as well as
    // empty ones.
    if (_controller)
        _controller->OpenBattleStartUnitPage(*this);
}

void StartPositionController::ShowPlate(bool shown)
{
    if (bonusPlate)
        bonusPlate->SetActive(shown);
}

} // namespace battle
