/*
 * Changes a stack's amount and tells listeners; on damage, AmountChanged goes out before
 * DamageEvent, with the amount already lowered.
 */
#include "battle/BattleUnitModel.h"

namespace battle {

void BattleUnitModel::SetAmount(int amount)
{
    const int old = _amount;
    _amount = amount;
    AmountChanged.Emit(*this, BattleUnitModelAmountEvent{old, amount});
}

void BattleUnitModel::ApplyDamage(const vorlApp::models::constants::Unit& origin, int damage)
{
    SetAmount(_amount - damage);
    DamageEvent.Emit(origin, damage);
}

} // namespace battle
