#pragma once

#include <optional>
#include <string>

#include "battle/BattleUnitModel.h"
#include "battle/UnitTemplateType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"
#include "models/constants/UnitPosition.h"

namespace scene {
class ACameraController;
}

namespace battle {

class ABattleController;
class UnitController;

// One formation slot on a battle field, bound to a slot of the rules (its number and cover bonus),
// holding at most one unit stack. The setups and the playback move stacks from slot to slot; the
// location owns the actors, one per unit type.
class PositionController : public engine::Component {
public:
    virtual void SetData(ABattleController* battleController, BattlePartyType type, const vorlApp::models::constants::UnitPosition& position);
    // Puts the stack on the slot (removing what stood there) and returns its actor, spawned or
    // reused by the location, running there or placed at once; null when the location has no actor
    // for it.
    virtual UnitController* SetUnit(UnitTemplateType kind, BattleUnitModelPtr model, bool runToPosition);
    // Removes the stack and its actor.
    virtual void RemoveUnit();
    // Passes a stack with units left to newPosition and sends its actor running there; returns the
    // actor, or null (and changes nothing) for an empty or beaten slot.
    virtual UnitController* MoveUnitTo(PositionController& newPosition);
    // What a setup's unit page puts here: n of the player's units of the type. A stack of that type
    // takes the new amount; another stack goes, as does any for n of 0 or less; otherwise a new
    // stack's actor is spawned, its labels turned to the camera, and sent running here. The new
    // actor, or null when none was made.
    UnitController* PlaceOwnUnits(const std::string& unitType, int n, scene::ACameraController* camera);

    const vorlApp::models::constants::UnitPosition& con() const { return _position; }
    BattlePartyType type() const { return _type; }
    const BattleUnitModelPtr& unitModel() const { return _unitModel; }
    void SetUnitModel(BattleUnitModelPtr model) { _unitModel = std::move(model); }
    UnitController* GetUnit() const;
    ABattleController* battleController() const { return _battleController; }
    engine::Vector3 WorldPosition() const;

protected:
    ABattleController* _battleController = nullptr;
    BattlePartyType _type = BattlePartyType::OWN;
    vorlApp::models::constants::UnitPosition _position;
    BattleUnitModelPtr _unitModel;
};

} // namespace battle
