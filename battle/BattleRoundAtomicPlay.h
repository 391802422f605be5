#pragma once

#include "engine/scene/WeakRef.h"

namespace battle {

class UnitController;

// One shot of a playback turn: the shooter fires at the target for one shot slot, and the
// target's stack loses the kills when the shot lands.
class BattleRoundAtomicPlay {
public:
    BattleRoundAtomicPlay(UnitController* shooter, UnitController* target, int damage);

    // Starts the shot; returns the seconds of its slot.
    float Run();

    UnitController* shooter() const { return _shooter.Get(); }
    UnitController* target() const { return _target.Get(); }
    int damage() const { return _damage; }

private:
    engine::WeakRef<UnitController> _shooter;
    engine::WeakRef<UnitController> _target;
    int _damage = 0;
};

} // namespace battle
