#pragma once

#include <vector>

#include "battle/BattleTurn.h"
#include "engine/async/Routine.h"

namespace battle {

class BattlePlayController;

// The schedule of a playback and the routine that plays it: each turn once no actor is still
// running to its slot, the formations moving forward as the turns go by, then the wait for the
// battle's official end and its winner.
class BattlePlay {
public:
    enum class STATE { STOP = 0, PLAYING = 1, DONE = 2 };

    void AddTurn(BattleTurn battleTurn) { _battleTurns.push_back(std::move(battleTurn)); }
    void Play(BattlePlayController& controller, int index);
    bool IsPlaying() const { return state == STATE::PLAYING; }

    const std::vector<BattleTurn>& turns() const { return _battleTurns; }
    int currentIndex() const { return _currentIndex; }
    STATE state = STATE::STOP;

    // The stage the formations stand on before the turn after `played` turns of `count`, from the
    // stage `current`: they move on once the first turn is played, and again once more than a
    // third are.
    static bool Advances(int played, int count, int current);

private:
    engine::Routine Run(BattlePlayController& controller);

    std::vector<BattleTurn> _battleTurns;
    int _currentIndex = 0;
};

} // namespace battle
