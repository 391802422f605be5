#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/BattlePlay.h"
#include "battle/BattleUnitModel.h"
#include "battle/PositionStages.h"
#include "core/actions/GetBattleInfo.h"
#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"

namespace battle {

class BattlePlayHud;
class LocationBattleController;
class UnitController;

// The playback of one battle location: it stages the server's record of a battle (both sides'
// stacks on their first formation, labels, side panels), plays its turns as timed shots while the
// formations move forward, then waits for the battle's official end and its winner and opens the
// report. It computes nothing: damage, targets and the outcome are the server's.
//
// Bad rows of the record (an index without an actor, a slot outside the field) are logged and
// left out: the rest of the battle plays.
class BattlePlayController final : public engine::Component {
public:
    using Result = vorlApp::core::actions::GetBattleInfoResult;
    // How long the playback goes on after the last turn when both sides still stand.
    static constexpr double UNDECIDED_WAIT_SECONDS = 2.5;

    engine::WeakRef<LocationBattleController> battleController;
    PositionStages attackerStages;
    PositionStages defenderStages;
    engine::Prefab unitUiAttackerTemplate;
    engine::Prefab unitUiDefenderTemplate;

    void SetData(std::shared_ptr<const Result> battle);
    void Clear();
    void PrepareForIntro(bool introRunning);
    void OnCloseClick();

    const std::shared_ptr<const Result>& battle() const { return _battle; }
    const std::map<int, engine::WeakRef<UnitController>>& attackerUnits() const { return _attackerUnits; }
    const std::map<int, engine::WeakRef<UnitController>>& defenderUnits() const { return _defenderUnits; }
    const BattlePlay* battlePlay() const { return _battlePlay.get(); }
    bool isAttacker() const { return _isAttacker; }
    bool isLiveBattle() const { return _isLiveBattle; }
    BattlePlayHud* hud() const { return _hud.Get(); }

    // What the playback routine asks and does.
    void StartShots(const BattleTurn& turn);
    bool EndLiesAhead() const;
    bool HasWinner() const;
    void SendRefresh();
    void OnFinishBattlePlay();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUpSide(bool attacker);
    void BuildSchedule();
    engine::Routine ShotRoutine(BattleTurn::Shots shots);
    void OnBattleReport(const Result& battle);

    std::shared_ptr<const Result> _battle;
    std::unique_ptr<BattlePlay> _battlePlay;
    std::map<int, engine::WeakRef<UnitController>> _attackerUnits;
    std::map<int, engine::WeakRef<UnitController>> _defenderUnits;
    bool _isAttacker = false;
    bool _isLiveBattle = false;
    bool _introRunning = false;
    bool _refreshSent = false;
    engine::WeakRef<BattlePlayHud> _hud;
    engine::Subscription _battleReport;
};

} // namespace battle
