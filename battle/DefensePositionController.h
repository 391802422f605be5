#pragma once

#include "battle/PositionController.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Text;
}

namespace battle {

class BattleDefenseController;

// A slot of the town's defense: a disc on the own town's field, tapped to open the defense unit
// page, with the plate of its cover bonus while it is empty.
class DefensePositionController final : public PositionController, public engine::IPointerClickHandler {
public:
    engine::WeakRef<engine::GameObject> bonusPlate;
    engine::WeakRef<engine::Text> bonusText;

    using PositionController::SetData;
    void SetData(BattleDefenseController& controller, BattlePartyType type, const vorlApp::models::constants::UnitPosition& position);
    UnitController* SetUnit(UnitTemplateType kind, BattleUnitModelPtr model, bool runToPosition) override;
    void RemoveUnit() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Bound to a slot of the rules.
    bool IsBound() const { return _controller != nullptr; }

private:
    void ShowPlate(bool shown);

    BattleDefenseController* _controller = nullptr;
};

} // namespace battle
