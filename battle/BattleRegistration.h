#pragma once

namespace battle {

// What the battle layer offers the layers below it: the scene's battle controller
// (town::BattleControllerRegistry). The executable calls it once at start.
void Register();

} // namespace battle
