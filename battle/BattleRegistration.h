#pragma once

namespace battle {

// What the battle layer offers the layers below it: the scene's battle controller
// (town::BattleControllerRegistry), the setup's and the reports' pages, the report window and its
// filling from "battleReportEvent", and the HUD's battle parts. The executable calls it once at
// start.
void Register();

} // namespace battle
