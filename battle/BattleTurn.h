#pragma once

#include <vector>

#include "battle/BattleRoundAtomicPlay.h"

namespace battle {

// One turn of a playback: per shooting unit type of each side, its shots in row order. All shooters
// start together; a shooter's shots follow each other one shot slot apart.
class BattleTurn {
public:
    static constexpr float BATTLE_SUBTURN_SEC = 2.5f;
    using Shots = std::vector<BattleRoundAtomicPlay>;

    void AddAttackerPlay(Shots play) { _attackerPlays.push_back(std::move(play)); }
    void AddDefenderPlay(Shots play) { _defenderPlays.push_back(std::move(play)); }
    const std::vector<Shots>& attackerPlays() const { return _attackerPlays; }
    const std::vector<Shots>& defenderPlays() const { return _defenderPlays; }

    // The longest shooter's number of shots.
    int GetActionCount() const;
    float GetTurnSec() const { return static_cast<float>(GetActionCount()) * BATTLE_SUBTURN_SEC; }

private:
    std::vector<Shots> _attackerPlays;
    std::vector<Shots> _defenderPlays;
};

} // namespace battle
