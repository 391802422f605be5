/*
 * Clears the town's interface away before a battle and restores it afterwards; a null battle skips
 * only its own two calls, never the feedback.
 */
#include "town/battle/BattleStaging.h"

#include "town/TownUi.h"
#include "town/battle/ITownBattleController.h"

namespace vorlApp::town {

void BattleStaging::Prepare()
{
    TownUi::HideWindow(CloseSound::None);
    TownUi::HideFullscreen();
}

void BattleStaging::Unprepare(ITownBattleController* battle)
{
    if (battle) {
        battle->HideViews();
        battle->Clear();
    }
    TownUi::ContinueFeedback();
}

} // namespace vorlApp::town
