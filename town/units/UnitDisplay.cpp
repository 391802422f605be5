/*
 * Shows or hides the large card for a selected unit.
 */
#include "town/units/UnitDisplay.h"

#include "engine/scene/GameObject.h"
#include "town/units/TrainingUnit.h"

namespace vorlApp::town {

void UnitDisplay::Enable(const std::string& unitType, const models::Town::UnitTraining& training)
{
    TrainingUnit* card = unit.Get();
    if (!card)
        return;
    // The type goes first, so that activating a hidden card draws the right unit; the bonuses
    // follow.
    card->SetUnitType(unitType);
    card->GetGameObject().SetActive(true);
    card->Refresh(training);
}

void UnitDisplay::Disable()
{
    if (TrainingUnit* card = unit.Get())
        card->GetGameObject().SetActive(false);
}

} // namespace vorlApp::town
