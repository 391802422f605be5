/*
 * Plays one shot between two weakly held units: Run starts the shooter's fire and returns the slot
 * length, and the callback given to ShootAt later applies the damage to the target's model.
 */
#include "battle/BattleRoundAtomicPlay.h"

#include "battle/BattleTurn.h"
#include "battle/UnitController.h"
#include "models/Constants.h"
#include "models/Models.h"

namespace battle {

BattleRoundAtomicPlay::BattleRoundAtomicPlay(UnitController* shooter, UnitController* target, int damage)
    : _shooter(shooter), _target(target), _damage(damage)
{
}

float BattleRoundAtomicPlay::Run()
{
    UnitController* shooter = _shooter.Get();
    UnitController* target = _target.Get();
    // A missing unit fires nothing but still takes its slot.
    if (!shooter || !target)
        return BattleTurn::BATTLE_SUBTURN_SEC;
    engine::WeakRef<UnitController> hit = target;
    // Copied, so that the landing does not need the shooter to exist any more.
    const std::string shooterType = shooter->model() ? shooter->model()->type : std::string();
    const int damage = _damage;
    shooter->ShootAt(*target, BattleTurn::BATTLE_SUBTURN_SEC, [hit, shooterType, damage] {
        if (!hit || !hit->model())
            return;
        auto con = vorlApp::models::Models::con();
        const vorlApp::models::constants::Unit* origin = con ? con->units.Find(shooterType) : nullptr;
        // A type the rules lack still does its damage, under a unit given just that type.
        vorlApp::models::constants::Unit unknown;
        unknown.type = shooterType;
        hit->model()->ApplyDamage(origin ? *origin : unknown, damage);
    });
    return BattleTurn::BATTLE_SUBTURN_SEC;
}

} // namespace battle
