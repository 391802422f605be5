#pragma once

namespace vorlApp::town {

class ITownBattleController;

// Setting the scene for a battle and clearing it again, as every town that stages battles does.
class BattleStaging {
public:
    // Closes the content window without sound and hides the fullscreen layer.
    static void Prepare();
    // Hides and clears the battle views (when there are any) and lets the feedback queue go on.
    static void Unprepare(ITownBattleController* battle);
};

} // namespace vorlApp::town
