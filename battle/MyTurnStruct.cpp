/*
 * Sorts a turn's rows into shooters, the a rows for the attackers and the d rows for the
 * defenders.
 */
#include "battle/MyTurnStruct.h"

namespace battle {

MyTurnStruct::MyTurnStruct(const vorlApp::core::actions::GetBattleInfoTurnStruct& turn)
{
    for (const auto& row : turn.a)
        Add(_attackers, row);
    for (const auto& row : turn.d)
        Add(_defenders, row);
}

void MyTurnStruct::Add(std::vector<MyAttacker>& shooters, const vorlApp::core::actions::GetBattleInfoTurnStruct::Row& row)
{
    // Rows {7,1,2}, {8,1,0}, {7,3,1} give shooter 7 two targets and shooter 8 one.
    for (MyAttacker& shooter : shooters)
        if (shooter.attackerID == row[0]) {
            shooter.targets.push_back({row[1], row[2]});
            return;
        }
    shooters.push_back({row[0], {{row[1], row[2]}}});
}

} // namespace battle
