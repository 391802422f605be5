#pragma once

#include "core/actions/GetBattleInfo.h"
#include "town/battle/BattleTargetModel.h"

namespace vorlApp::town {

// The battle controller of a town scene as the town sees it: the battle layer implements it and
// the application hands it to the town views.
class ITownBattleController {
public:
    virtual ~ITownBattleController() = default;

    // The attack setup against target, the replay of result, the defense setup of the own town.
    virtual void ShowStart(const BattleTargetModel& target) = 0;
    virtual void ShowPlay(const core::actions::GetBattleInfoResult& result) = 0;
    virtual void ShowDefense() = 0;
    virtual void HideViews() = 0;
    // Forgets the units and the battle shown.
    virtual void Clear() = 0;
};

} // namespace vorlApp::town
