#pragma once

#include "battle/PositionController.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Text;
}

namespace battle {

class BattleStartController;

// An own slot of the attack setup: a disc on the field, tapped to open the unit page, with a plate
// of its cover bonus ("+x%") over it while it is empty.
class StartPositionController final : public PositionController, public engine::IPointerClickHandler {
public:
    engine::WeakRef<engine::GameObject> bonusPlate;
    engine::WeakRef<engine::Text> bonusText;

    using PositionController::SetData;
    void SetData(BattleStartController& controller, BattlePartyType type, const vorlApp::models::constants::UnitPosition& position);
    UnitController* SetUnit(UnitTemplateType kind, BattleUnitModelPtr model, bool runToPosition) override;
    void RemoveUnit() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // "+" and the cover bonus in the culture's general number format, and "%".
    static std::string BonusText(double effectValue);

private:
    void ShowPlate(bool shown);

    BattleStartController* _controller = nullptr;
};

} // namespace battle
