#pragma once

#include <memory>

#include "core/actions/GetBattleInfo.h"

namespace battle {

// A battle record made up in code, for playing a battle without a server (the frame benchmark, the
// fuzz target, tests): the player attacks with `stacks` stacks, one of each battle unit type from
// the first, against as many defence stacks, over `turns` turns in which every stack shoots its
// opposite number.
class CannedBattle {
public:
    struct Options {
        int sectorID = 3;
        int stacks = 6;
        int turns = 6;
        int unitsPerStack = 30;
        int killsPerShot = 2;
        // "none": the battle still runs.
        std::string winner = "attacker";
    };

    static std::shared_ptr<vorlApp::core::actions::GetBattleInfoResult> Make(const Options& options);
    static std::shared_ptr<vorlApp::core::actions::GetBattleInfoResult> Make() { return Make(Options{}); }
};

} // namespace battle
