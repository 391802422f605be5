/*
 * Finds the playback's HUD part below the current head-up display, or null without one, and passes
 * its close click to the playback bound to it.
 */
#include "battle/BattlePlayHud.h"

#include "battle/BattlePlayController.h"
#include "engine/scene/GameObject.h"
#include "ui/HeadUpDisplayController.h"

namespace battle {

BattlePlayHud* BattlePlayHud::Current()
{
    scene::ui::HeadUpDisplayController* hud = scene::ui::HeadUpDisplayController::Current();
    if (!hud || !hud->battlePlay)
        return nullptr;
    return hud->battlePlay->GetComponentInChildren<BattlePlayHud>(true);
}

void BattlePlayHud::OnCloseClick()
{
    if (controller)
        controller->OnCloseClick();
}

} // namespace battle
