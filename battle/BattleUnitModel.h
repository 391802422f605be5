#pragma once

#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "models/constants/Unit.h"

namespace battle {

// The viewer's side of a battle and the other side.
enum class BattlePartyType { OWN = 0, OPPONENT = 1 };

// One unit type's stack on one side of a battle or a setup. Every write of the amount is
// announced, an unchanged one too; damage has no lower bound, so a stack may go below 0, which
// everything that shows it counts as gone.
class BattleUnitModel {
public:
    struct BattleUnitModelAmountEvent {
        int oldAmount = 0;
        int newAmount = 0;
        int GetDelta() const { return oldAmount - newAmount; }
    };

    BattleUnitModel(BattlePartyType partyType, std::string type, int amount)
        : partyType(partyType), type(std::move(type)), startAmount(amount), _amount(amount)
    {
    }

    const BattlePartyType partyType;
    const std::string type;
    // Set when the stack is made; a setup that changes the amount keeps it.
    const int startAmount;

    int amount() const { return _amount; }
    void SetAmount(int amount);
    // Lowers the amount by the kills of a shot of the origin's unit type, then announces the hit.
    void ApplyDamage(const vorlApp::models::constants::Unit& origin, int damage);

    engine::Event<const BattleUnitModel&, const BattleUnitModelAmountEvent&> AmountChanged{"BattleUnitModel.AmountChanged"};
    engine::Event<const vorlApp::models::constants::Unit&, int> DamageEvent{"BattleUnitModel.DamageEvent"};

private:
    int _amount;
};

using BattleUnitModelPtr = std::shared_ptr<BattleUnitModel>;

} // namespace battle
