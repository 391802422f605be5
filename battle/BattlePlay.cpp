/*
 * Plays the turns in order as a routine on the controller. Play picks the first turn and starts
 * Run, which waits for runners to arrive, starts a turn's shots, waits out their time and lets
 * Advances decide whether the formations move. After the last turn it waits for the end time and a
 * winner, then hands over to OnFinishBattlePlay.
 */
#include "battle/BattlePlay.h"

#include "battle/BattlePlayController.h"
#include "battle/LocationBattleController.h"
#include "engine/platform/Log.h"
#include "engine/scene/Runtime.h"

namespace battle {

// With 9 turns, stage 0 is left after turn 1, since 0 < 1, and stage 1 after turn 4, since 9 / 3 =
// 3 < 4. Stage 2 is the last, and nothing moves after the final turn.
bool BattlePlay::Advances(int played, int count, int current)
{
    return played < count && current <= 1 && (count * current) / 3 < played;
}

void BattlePlay::Play(BattlePlayController& controller, int index)
{
    // An index outside the schedule is ignored, and play goes on from the current one.
    if (index >= 0 && index < static_cast<int>(_battleTurns.size()))
        _currentIndex = index;
    state = STATE::PLAYING;
    controller.StartRoutine(Run(controller));
}

engine::Routine BattlePlay::Run(BattlePlayController& controller)
{
    if (state != STATE::PLAYING)
        co_await engine::NextFrame{};
    co_await engine::WaitSeconds{1};
    for (;;) {
        while (controller.attackerStages.AnyRunning())
            co_await engine::WaitSeconds{0.1};
        while (controller.defenderStages.AnyRunning())
            co_await engine::WaitSeconds{0.1};
        if (_currentIndex >= static_cast<int>(_battleTurns.size()))
            break;
        const BattleTurn& current = _battleTurns[static_cast<std::size_t>(_currentIndex)];
        // From here on the index equals the number of turns played, which the log and Advances
        // rely on.
        ++_currentIndex;
        engine::Log::Info("battle: plays turn " + std::to_string(_currentIndex) + " of " + std::to_string(_battleTurns.size()));
        controller.StartShots(current);
        co_await engine::WaitSeconds{current.GetActionCount() * BattleTurn::BATTLE_SUBTURN_SEC};
        // The attackers' stage stands for both sides. The defenders move first, and the attackers
        // follow half a second later.
        const int stage = controller.attackerStages.currentStageIndex;
        if (Advances(_currentIndex, static_cast<int>(_battleTurns.size()), stage)) {
            controller.defenderStages.Switch(stage + 1);
            co_await engine::WaitSeconds{0.5};
            if (LocationBattleController* location = controller.battleController.Get()) {
                if (stage + 1 == 1)
                    location->PanCameraToMiddle();
                else
                    location->PanCameraToEnd();
            }
            controller.attackerStages.Switch(stage + 1);
        }
    }
    // When the last turn leaves both sides standing, the playback goes on after one more shot slot.
    const double lastTurnEnd = engine::Runtime::Current().TimeSinceStart();
    while (controller.attackerStages.AnyStanding() && controller.defenderStages.AnyStanding()
           && engine::Runtime::Current().TimeSinceStart() - lastTurnEnd < BattlePlayController::UNDECIDED_WAIT_SECONDS)
        co_await engine::WaitSeconds{0.1};
    state = STATE::DONE;
    co_await engine::WaitSeconds{3};
    while (controller.EndLiesAhead())
        co_await engine::WaitSeconds{0.1};
    if (!controller.HasWinner()) {
        // The loop below has no time limit: it ends once the controller holds a record with a
        // winner, which OnBattleReport can bring in.
        controller.SendRefresh();
        while (!controller.HasWinner())
            co_await engine::WaitSeconds{0.1};
    }
    controller.OnFinishBattlePlay();
}

} // namespace battle
