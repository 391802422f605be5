#include "battle/BattleController.h"

#include <string>

#include "base/Debug.h"

namespace battle {

void BattleController::ShowBattlePlay(int battleID)
{
    vorlApp::core::Debug::LogWarning("battle playback is not available yet (battleID = " + std::to_string(battleID) + ")");
}

} // namespace battle
