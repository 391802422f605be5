#pragma once

#include <vector>

#include "core/actions/GetBattleInfo.h"

namespace battle {

// A turn of the server's record grouped by shooter: each shooter of a side in the order it first
// occurs in the rows, with its targets in row order.
class MyTurnStruct {
public:
    struct MyTarget {
        int defenderID = 0;
        int kills = 0;
    };
    struct MyAttacker {
        int attackerID = 0;
        std::vector<MyTarget> targets;
    };

    explicit MyTurnStruct(const vorlApp::core::actions::GetBattleInfoTurnStruct& turn);

    const std::vector<MyAttacker>& attackers() const { return _attackers; }
    const std::vector<MyAttacker>& defenders() const { return _defenders; }

private:
    static void Add(std::vector<MyAttacker>& shooters, const vorlApp::core::actions::GetBattleInfoTurnStruct::Row& row);

    std::vector<MyAttacker> _attackers;
    std::vector<MyAttacker> _defenders;
};

} // namespace battle
